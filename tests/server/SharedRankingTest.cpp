// Thousands of clients asking for one period's list at once share one copy of the reply, so the
// program's memory stays flat; a write makes the next reply anew.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "server/support/Assets.h"
#include "server/support/RawConnection.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"

namespace bptest {
namespace {

using namespace std::chrono_literals;

// The peak of the process's resident memory so far, in KiB.
long peakResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    throw std::runtime_error("no VmHWM for " + std::to_string(pid));
}

TEST(SharedRanking, TwoThousandClientsFetchingTheListAtOnceLeaveTheMemoryFlat) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    ServerProcess server({"--db", "sqlite:" + (dir.path() / "r.db").string(), "--assets",
                          (dir.path() / "assets").string(), "--records-per-minute-per-address", "0",
                          "--rankings-per-minute", "0", "--connections-per-address", "0", "--access-log", "off"});
    // 500 players with the longest names: a list of about 100 KB.
    httplib::Client client = loopbackClient(server.port());
    std::string longName;
    for (int i = 0; i < 32; ++i) longName += "名";
    for (int player = 0; player < 500; ++player) {
        const auto stored = client.Post("/rhythm/rhythmRecord.php",
                                        RecordForm::game("player" + std::to_string(player), longName).encoded(),
                                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(stored && stored->status == 200) << player;
    }
    const auto first = client.Post("/rhythm/GetRanking.php", "date=all", "application/x-www-form-urlencoded");
    ASSERT_TRUE(first && first->status == 200);
    ASSERT_GT(first->body.size(), 90'000u);
    const long before = peakResidentKib(server.pid());

    constexpr int kClients = 2000;
    const std::string request =
        "POST /rhythm/GetRanking.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 8\r\n\r\ndate=all";
    std::vector<std::unique_ptr<RawConnection>> connections;
    // Clients that read slowly: the replies wait in the server until each is read.
    for (int i = 0; i < kClients; ++i) {
        connections.push_back(std::make_unique<RawConnection>(server.port(), 4096));
        ASSERT_TRUE(connections.back()->send(request)) << i;
    }
    for (auto& connection : connections) ASSERT_TRUE(connection->readableWithin(60s));
    const long grown = peakResidentKib(server.pid()) - before;
    std::cout << "peak resident memory: " << before / 1024 << " MiB before, grown by " << grown / 1024.0 << " MiB with "
              << kClients << " replies of " << first->body.size() / 1024 << " KiB in flight" << std::endl;
    // 2,000 connections cost about 12 MiB; a copy of the list per reply, as many as the sockets do not take
    // at once, some 30 MiB more here (200 MiB in all).
    EXPECT_LT(grown, 25 * 1024);
    for (int i = 0; i < kClients; ++i) {
        const std::string reply = connections[static_cast<std::size_t>(i)]->receiveUntilClosed(60s);
        ASSERT_TRUE(reply.starts_with("HTTP/1.1 200")) << i;
        ASSERT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), first->body) << i;
    }

    // A write makes the next list anew.
    const auto stored =
        client.Post("/rhythm/rhythmRecord.php", RecordForm::game("newcomer01", "new").set("score", "9000").encoded(),
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(stored && stored->status == 200);
    const auto after = client.Post("/rhythm/GetRanking.php", "date=all", "application/x-www-form-urlencoded");
    ASSERT_TRUE(after && after->status == 200);
    const auto list = nlohmann::json::parse(after->body);
    EXPECT_EQ(list.size(), 500u);
    EXPECT_EQ(list.at(0).at("user_name"), "new");
}

}  // namespace
}  // namespace bptest
