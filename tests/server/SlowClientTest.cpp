// Slow and idle connections by the hundred cannot keep the real program from answering,
// from closing them, or from stopping.
#include <signal.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "server/support/Assets.h"
#include "server/support/RawConnection.h"
#include "server/support/RecordForm.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"

namespace bptest {
namespace {

using namespace std::chrono_literals;
using Connections = std::vector<std::unique_ptr<RawConnection>>;

// A complete request, its length matching the 8 bytes of "date=all". Once it is answered the
// connection has nothing pending and counts as idle.
const std::string kRankingRequest =
    "POST /rhythm/GetRanking.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 8\r\n\r\ndate=all";

// Runs the server as a separate process on its own folder, with the fixture assets written before
// it starts. The ranking limit is set to 0, which turns it off: the tests send more than 120
// ranking requests from one address.
class Program {
public:
    explicit Program(std::vector<std::string> extra) {
        writeFixtureAssets(dir_.path() / "assets");
        std::vector<std::string> arguments = {"--db", "sqlite:" + (dir_.path() / "r.db").string(), "--assets",
                                              (dir_.path() / "assets").string(), "--rankings-per-minute", "0"};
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
// connections kept alive after a request with nothing more to say.
struct Attack {
    Connections slowHeaders, slowBodies, idle;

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

// A client that gives the server one second to connect and one to answer.
httplib::Client impatientClient(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(1);
    client.set_read_timeout(1);
    client.set_write_timeout(1);
    return client;
}

// Counts the connections that close before one deadline shared by them all, so the whole call
// takes about the given wait, not that wait per connection. Past the deadline the rest are still
// checked, with a wait of zero, and those already closed are counted.
int closedWithin(Connections& connections, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int closed = 0;
    for (auto& connection : connections) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        closed += connection->closedWithin(std::max(0ms, left)) ? 1 : 0;
    }
    return closed;
}

TEST(SlowClients, ANormalClientIsAnsweredWhileHundredsOfSlowAndIdleConnectionsAreOpenAndTheyAreClosed) {
    Program program({"--connections-per-address", "0"});
    Attack attack(program.port(), 200);
    for (int round = 0; round < 15; ++round) {
        attack.dribble();
        // A new client each round has to get a new connection accepted, not just reuse an old one.
        httplib::Client client = impatientClient(program.port());
        const auto ranking = client.Post("/rhythm/GetRanking.php", "date=all", "application/x-www-form-urlencoded");
        ASSERT_TRUE(ranking) << round << ": " << httplib::to_string(ranking.error());
        EXPECT_EQ(ranking->status, 200);
        const auto record = client.Post("/rhythm/rhythmRecord.php", RecordForm::game().encoded(),
                                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(record) << round << ": " << httplib::to_string(record.error());
        EXPECT_EQ(record->status, 200);
        // Fifteen rounds keep the slow connections fed for at least 1.5 s.
        std::this_thread::sleep_for(100ms);
    }
    // Headers must be complete within 5 s, a body within 10 s, and an idle connection goes after 5 s.
    EXPECT_EQ(closedWithin(attack.slowHeaders, 6s), 200);
    // The waits follow one another, so the idle connections have also had the time spent on the
    // headers. One more second is enough for their 5 s.
    EXPECT_EQ(closedWithin(attack.idle, 1s), 200);
    // The body time runs from the start and not from the last byte; the dribbled bytes must not
    // have prolonged it.
    EXPECT_EQ(closedWithin(attack.slowBodies, 9s), 200);
}

TEST(SlowClients, ConnectionsPastTheCapOfAnAddressAreClosedAtOnce) {
    Program program({"--connections-per-address", "20"});
    Connections connections;
    for (int i = 0; i < 25; ++i) connections.push_back(std::make_unique<RawConnection>(program.port()));
    // Of 25 connections, 20 fit under the cap and 5 are closed. The count does not tell which.
    EXPECT_EQ(closedWithin(connections, 1s), 5);
}

TEST(SlowClients, PastTheTotalCapTheLongestIdleConnectionMakesRoom) {
    // All connections come from one address, so its cap is switched off to leave the total cap as
    // the only one at work.
    Program program({"--max-connections", "20", "--connections-per-address", "0"});
    Connections idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<RawConnection>(program.port()));
        std::this_thread::sleep_for(2ms);  // so that they fall idle in this order
    }
    // One connection amid a request is not idle, so it stays.
    RawConnection busy(program.port());
    // An unfinished request keeps this connection from being idle. As the 21st it needs a place,
    // which the oldest idle one gives up.
    busy.send("POST /rhythm/GetRanking.php HTTP/1.1\r\n");
    // The 22nd connection, which pushes out the second oldest.
    httplib::Client client = impatientClient(program.port());
    const auto ranking = client.Post("/rhythm/GetRanking.php", "date=all", "application/x-www-form-urlencoded");
    ASSERT_TRUE(ranking) << httplib::to_string(ranking.error());
    EXPECT_EQ(ranking->status, 200);
    EXPECT_TRUE(idle[0]->closedWithin(1s));
    EXPECT_TRUE(idle[1]->closedWithin(1s));
    // A wait of zero looks at the state right now. Two newcomers cost two places, so the busy
    // connection and the newest idle one must still be open.
    EXPECT_FALSE(busy.closedWithin(0ms));
    EXPECT_FALSE(idle.back()->closedWithin(0ms));
}

TEST(ProcessStop, SigtermWithSlowAndIdleConnectionsOpenEndsWithinThreeSeconds) {
    Program program({"--connections-per-address", "0"});
    Attack attack(program.port(), 100);
    attack.dribble();
    program.server().signal(SIGTERM);
    // An unfinished body alone may last 10 s, so ending within 3 s means the program does not sit
    // out its connection timeouts. The result is empty if it is still running, hence the assertion
    // before it is read.
    const auto code = program.server().waitFor(3s);
    ASSERT_TRUE(code.has_value()) << "still running 3 s after SIGTERM";
    EXPECT_EQ(*code, 0) << program.server().standardError();
}

}  // namespace
}  // namespace bptest
