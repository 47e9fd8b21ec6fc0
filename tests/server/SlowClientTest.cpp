// Slow and idle connections by the hundred cannot keep the real program from answering,
// from closing them, or from stopping. The server's deadlines (headers within 5 s, a body
// within 10 s, 5 s idle, 2 s to finish on a stop) are checked as what happens, never as a
// stopwatch: a connection is closed, and not before its deadline, which a busy machine can
// only make later; the waits for it are bounded only to turn a hang into a failure.
#include <signal.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "server/support/Assets.h"
#include "server/support/LoopbackSockets.h"
#include "server/support/RawConnection.h"
#include "server/support/RecordForm.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"
#include "support/WaitUntil.h"

namespace bptest {
namespace {

using namespace std::chrono_literals;
using Connections = std::vector<std::unique_ptr<RawConnection>>;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kHeaderTime = 5s;
constexpr auto kBodyTime = 10s;
constexpr auto kIdleTime = 5s;
constexpr auto kStopGrace = 2s;
// Timers of the server and of this test read the same clock; this only absorbs rounding.
constexpr auto kMargin = 50ms;

// A complete request, its length matching the 8 bytes of "date=all". Once it is answered the
// connection has nothing pending and counts as idle.
const std::string kRankingRequest =
    "POST /rhythm/GetRanking.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 8\r\n\r\ndate=all";

class Program {
public:
    explicit Program(std::vector<std::string> extra) {
        writeFixtureAssets(dir_.path() / "assets");
        std::vector<std::string> arguments = {"--db",
                                              "sqlite:" + (dir_.path() / "r.db").string(),
                                              "--assets",
                                              (dir_.path() / "assets").string(),
                                              "--rankings-per-minute",
                                              "0"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        server_ = std::make_unique<ServerProcess>(arguments);
    }
    ServerProcess& server() { return *server_; }
    int port() const { return server_->port(); }

private:
    TempDir dir_;
    // Declared after the folder, so it is destroyed first and the process is gone before its files
    // are removed.
    std::unique_ptr<ServerProcess> server_;
};

// The attackers: headers sent a byte at a time, a body sent a byte at a time, and
// connections kept alive after a request with nothing more to say. Every deadline of the
// server for them starts after `begun`.
struct Attack {
    Connections slowHeaders, slowBodies, idle;
    SteadyClock::time_point begun = SteadyClock::now();

    // Opens three connections per step, so 200 means 600 at once.
    Attack(int port, int each) {
        for (int i = 0; i < each; ++i) {
            slowHeaders.push_back(std::make_unique<RawConnection>(port));
            // The blank line that ends the headers is never sent.
            slowHeaders.back()->send("POST /rhythm/GetRanking.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            slowBodies.push_back(std::make_unique<RawConnection>(port));
            // Announces 4000 bytes and sends 5. Each dribble adds one, so the body stays far from
            // complete.
            slowBodies.back()->send(
                "POST /rhythm/GetRanking.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 4000\r\n\r\ndate=");
            idle.push_back(std::make_unique<RawConnection>(port));
            idle.back()->send(kRankingRequest);
        }
    }

    // One more byte on every slow connection.
    void dribble() {
        // The byte extends an unfinished header line, so the connection stays active without
        // getting any further.
        for (auto& connection : slowHeaders) connection->send("X");
        for (auto& connection : slowBodies) connection->send("a");
    }
};

// The connections the server has closed by now.
int closedNow(Connections& connections) {
    int closed = 0;
    for (auto& connection : connections) closed += connection->closedWithin(0ms) ? 1 : 0;
    return closed;
}

// Connections the server must close, and not before their deadline.
struct Deadline {
    Connections& connections;
    SteadyClock::time_point notBefore;
    const char* what;
};

// Waits for every connection to be closed, watching them all the while: one seen closed
// before its deadline was closed early. (A busy machine only makes a closing seen later.)
void ExpectClosedNotBefore(const std::vector<Deadline>& groups) {
    std::vector<std::vector<bool>> closed;
    std::vector<int> early(groups.size(), 0);
    std::size_t open = 0;
    for (const auto& group : groups) {
        closed.emplace_back(group.connections.size(), false);
        open += group.connections.size();
    }
    const bool allClosed = WaitUntil([&] {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (std::size_t i = 0; i < groups[g].connections.size(); ++i) {
                if (closed[g][i] || !groups[g].connections[i]->closedWithin(0ms)) continue;
                closed[g][i] = true;
                --open;
                if (SteadyClock::now() < groups[g].notBefore) ++early[g];
            }
        }
        return open == 0;
    });
    EXPECT_TRUE(allClosed) << open << " connections still open";
    for (std::size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ(early[g], 0) << groups[g].what << " closed before their deadline";
}

// Seen closed before `notBefore`: closed early. Seen closed later, it may have met a deadline.
bool closedBefore(RawConnection& connection, SteadyClock::time_point notBefore) {
    return connection.closedWithin(0ms) && SteadyClock::now() < notBefore;
}

TEST(SlowClients, ANormalClientIsAnsweredWhileHundredsOfSlowAndIdleConnectionsAreOpenAndTheyAreClosed) {
    Program program({"--connections-per-address", "0"});
    Attack attack(program.port(), 200);
    for (int round = 0; round < 15; ++round) {
        attack.dribble();
        httplib::Client client = loopbackClient(program.port());
        const auto ranking = client.Post("/rhythm/GetRanking.php", "date=all", "application/x-www-form-urlencoded");
        ASSERT_TRUE(ranking) << round << ": " << httplib::to_string(ranking.error());
        EXPECT_EQ(ranking->status, 200);
        if (round == 0) {
            // A server kept busy by them would answer only once their deadlines had closed them.
            EXPECT_EQ(closedNow(attack.slowHeaders) + closedNow(attack.slowBodies) + closedNow(attack.idle), 0)
                << "the first answer came only after slow connections were closed";
        }
        const auto record =
            client.Post("/rhythm/rhythmRecord.php", RecordForm::game().encoded(), "application/x-www-form-urlencoded");
        ASSERT_TRUE(record) << round << ": " << httplib::to_string(record.error());
        EXPECT_EQ(record->status, 200);
    }
    ExpectClosedNotBefore({{attack.slowHeaders, attack.begun + kHeaderTime - kMargin, "slow headers"},
                           {attack.idle, attack.begun + kIdleTime - kMargin, "idle connections"},
                           {attack.slowBodies, attack.begun + kBodyTime - kMargin, "slow bodies"}});
}

TEST(SlowClients, ConnectionsPastTheCapOfAnAddressAreClosedAtOnce) {
    Program program({"--connections-per-address", "20"});
    const auto begun = SteadyClock::now();
    Connections connections;
    for (int i = 0; i < 25; ++i) connections.push_back(std::make_unique<RawConnection>(program.port()));
    // The server takes connections in the order they were made: the last five are past the cap.
    for (int i = 20; i < 25; ++i) EXPECT_TRUE(connections[i]->closedWithin(kHangDeadline)) << i;
    // The first twenty stay until their idle deadline.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(closedBefore(*connections[i], begun + kIdleTime - kMargin)) << i;
}

TEST(SlowClients, PastTheTotalCapTheLongestIdleConnectionMakesRoom) {
    Program program({"--max-connections", "20", "--connections-per-address", "0"});
    const auto begun = SteadyClock::now();
    // Taken in the order they were made, they are idle in that order from then.
    Connections idle;
    for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<RawConnection>(program.port()));
    // One connection amid a request is not idle, so it stays.
    RawConnection busy(program.port());
    busy.send("POST /rhythm/GetRanking.php HTTP/1.1\r\n");
    httplib::Client client = loopbackClient(program.port());
    const auto ranking = client.Post("/rhythm/GetRanking.php", "date=all", "application/x-www-form-urlencoded");
    ASSERT_TRUE(ranking) << httplib::to_string(ranking.error());
    EXPECT_EQ(ranking->status, 200);
    EXPECT_TRUE(idle[0]->closedWithin(kHangDeadline));
    EXPECT_TRUE(idle[1]->closedWithin(kHangDeadline));
    EXPECT_FALSE(closedBefore(busy, begun + kHeaderTime - kMargin));
    for (int i = 2; i < 20; ++i) EXPECT_FALSE(closedBefore(*idle[i], begun + kIdleTime - kMargin)) << i;
}

TEST(ProcessStop, SigtermWithSlowAndIdleConnectionsOpenEndsOnceTheGraceForRequestsInFlightIsOver) {
    Program program({"--connections-per-address", "0"});
    Attack attack(program.port(), 100);
    attack.dribble();
    // The slow bodies are requests in flight once the server has read their headers.
    for (auto& connection : attack.slowBodies) {
        ASSERT_TRUE(WaitUntil([&] { return serverHasReadAll(program.port(), connection->localPort()); }));
    }
    const auto signalled = SteadyClock::now();
    program.server().signal(SIGTERM);
    const auto code = program.server().waitFor(kHangDeadline);
    ASSERT_TRUE(code.has_value()) << "still running after SIGTERM";
    EXPECT_EQ(*code, 0) << program.server().standardError();
    EXPECT_TRUE(SteadyClock::now() >= signalled + kStopGrace - kMargin) << "the requests in flight got no grace";
}

}  // namespace
}  // namespace bptest
