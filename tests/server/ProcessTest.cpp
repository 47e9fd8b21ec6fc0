// The real program: killed and restarted, stopped gracefully, its command line.
#include <signal.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "server/support/Assets.h"
#include "server/support/LoopbackSockets.h"
#include "server/support/RawConnection.h"
#include "server/support/RecordForm.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"
#include "support/WaitUntil.h"

namespace bptest {
namespace {

// Fetches the all-time ranking for one user and returns its first row, or a null json when the
// list is empty, so a caller that may meet a missing player must test is_object() before reading
// fields. A broken connection or a status other than 200 throws, which fails the running test. The
// id goes into the form body unescaped, so it must hold plain characters only.
nlohmann::json allTimeRow(int port, const std::string& userId) {
    httplib::Client client = loopbackClient(port);
    const auto result =
        client.Post("/rhythm/GetRanking.php", "date=all&userId=" + userId, "application/x-www-form-urlencoded");
    if (!result || result->status != 200) throw std::runtime_error("ranking request failed");
    const auto rows = nlohmann::json::parse(result->body);
    return rows.empty() ? nlohmann::json() : rows[0];
}

// A zero-score record of the data's first chart is taken by the server.
void ExpectAcceptsARecordOfTheFirstChart(const ServerProcess& server, const std::filesystem::path& assets) {
    // Title and level come from the very folder the server was started on, so the record names one
    // of its charts whether that is an installed copy or the repository's.
    std::ifstream chartFile(assets / "Charts" / "Chart_0.json");
    const auto chart = nlohmann::json::parse(chartFile);
    const auto form = RecordForm::game()
                          .set("playmusic", chart["title"].get<std::string>())
                          .set("difficulty", chart["level"].get<std::string>())
                          .set("score", "0")
                          .set("numberofsuccesses", "0")
                          .set("numberofavoidances", "0");
    httplib::Client client = loopbackClient(server.port());
    const auto result = client.Post("/rhythm/rhythmRecord.php", form.encoded(), "application/x-www-form-urlencoded");
    // A failed ASSERT leaves only this helper, not the calling test; it is needed here because the
    // next line dereferences the result.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
}

class Process : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, Process, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// Eight clients stream records, each under its own user id, until 2000 are acknowledged in all;
// then the process is killed and started again on the same database. For each client the stored
// count must lie between the answered and the sent. A client that sent 251 and got 250 answers may
// find 250 or 251, since the last record can be stored while its answer is lost.
TEST_P(Process, KilledMidStreamItKeepsEveryAcknowledgedRecord) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    // Both server runs share these arguments, so the second opens the database the first left. The
    // limits are off because every client posts as fast as it can from one address, and a single
    // 429 would fail the status check.
    const std::vector<std::string> arguments = {"--db",
                                                newDatabase(GetParam(), dir),
                                                "--assets",
                                                (dir.path() / "assets").string(),
                                                "--timezone",
                                                "UTC",
                                                "--pace-records",
                                                "off",
                                                "--records-per-minute-per-address",
                                                "0"};
    constexpr int kClients = 8;
    // Plain ints are enough: each thread touches only its own slot, and the slots are read after
    // the join. The totals polled while the threads run are atomic instead.
    std::array<int, kClients> acknowledged{};
    std::array<int, kClients> sent{};
    {
        ServerProcess server(arguments);
        std::atomic<int> total{0};
        std::atomic<int> ended{0};
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                // The inner lambda confines both the return and the ASSERT, which also returns, to
                // the sending loop, so the count of ended clients still rises however the loop
                // stops.
                [&] {
                    httplib::Client client = loopbackClient(server.port());
                    for (int i = 0; i < 100000; ++i) {
                        const std::string body = RecordForm::game("killed000" + std::to_string(c)).encoded();
                        // Counted before the post, so a record that is stored without its answer
                        // arriving still falls within the upper bound.
                        ++sent[c];
                        const auto result =
                            client.Post("/rhythm/rhythmRecord.php", body, "application/x-www-form-urlencoded");
                        // No answer means the connection broke, which is how each client is
                        // expected to end once the process is killed.
                        if (!result) return;
                        ASSERT_EQ(result->status, 200);
                        ++acknowledged[c];
                        ++total;
                    }
                }();
                ++ended;
            });
        }
        // Clients that end early (the server failed them) end the wait too.
        const bool midStream = WaitUntil([&] { return total >= 2000 || ended == kClients; });
        // Checked before the signal, because the kill itself ends the clients; a client that ended
        // earlier would mean the stream was already failing.
        EXPECT_TRUE(midStream && ended == 0) << "the clients ended after " << total << " records";
        server.signal(SIGKILL);
        // Death by a signal is reported as 128 plus its number, 137 for SIGKILL, which tells it
        // from an exit of the program's own.
        EXPECT_EQ(server.wait(), 128 + SIGKILL);
        for (auto& client : clients) client.join();
    }

    ServerProcess restarted(arguments);
    for (int c = 0; c < kClients; ++c) {
        const auto row = allTimeRow(restarted.port(), "killed000" + std::to_string(c));
        // A player without a row counts as zero plays, which passes only if none of that client's
        // records was acknowledged.
        const int plays = row.is_object() ? std::stoi(row["play_count"].get<std::string>()) : 0;
        EXPECT_GE(plays, acknowledged[c]) << c << " sent " << sent[c];
        EXPECT_LE(plays, sent[c]) << c;
        // Each record earns 2550; the total moved with every stored record.
        if (row.is_object()) {
            // Total and count must agree: 300 plays have to give 765000. A record applied to one
            // but not the other would break the ratio.
            EXPECT_EQ(row["total_score"], std::to_string(2550LL * plays)) << c;
        }
    }
}

// Holds a request half sent across a SIGTERM, completes it once the port has stopped listening,
// and expects a 200, exit code 0 and a stored record.
TEST(ProcessStop, SigtermAnswersTheRequestInFlightThenExits) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    const std::vector<std::string> arguments = {"--db", "sqlite:" + (dir.path() / "r.db").string(), "--assets",
                                                (dir.path() / "assets").string()};
    const std::string userName = "UniqueNameForTheLog";
    const std::string body = RecordForm::game("inflight01", userName).encoded();
    std::string reply;
    {
        ServerProcess server(arguments);
        RawConnection connection(server.port());
        // Content-Length announces the whole body, so after the first half the server has to keep
        // waiting for the rest.
        const std::string head =
            "POST /rhythm/rhythmRecord.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
            std::to_string(body.size()) + "\r\n\r\n";
        ASSERT_TRUE(connection.send(head + body.substr(0, body.size() / 2)));
        // In flight: the server has read the headers and half the body.
        ASSERT_TRUE(WaitUntil([&] { return serverHasReadAll(server.port(), connection.localPort()); }));
        server.signal(SIGTERM);
        // Stopping: it listens no more. The rest of the body comes within the grace.
        ASSERT_TRUE(WaitUntil([&] { return !listeningOn(server.port()); }));
        ASSERT_TRUE(connection.send(body.substr(body.size() / 2)));
        reply = connection.receiveUntilClosed(kHangDeadline);
        // The process is waited for before its output is read, so the log is complete when it is
        // searched.
        EXPECT_EQ(server.wait(), 0) << server.standardError();
        const std::string log = server.standardOutput();
        EXPECT_NE(log.find("\"POST /rhythm/rhythmRecord.php\" 200"), std::string::npos) << log;
        // The name and the user id were both in the posted form, so their absence shows that the
        // log keeps the request line without these values.
        EXPECT_EQ(log.find(userName), std::string::npos) << log;
        EXPECT_EQ(log.find("inflight01"), std::string::npos) << log;
    }
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;

    // A second start on the same database file shows that the 200 stood for a record on disk, not
    // just in memory.
    ServerProcess restarted(arguments);
    EXPECT_EQ(allTimeRow(restarted.port(), "inflight01")["user_name"], userName);
}

TEST(ProcessCommandLine, HelpListsEveryOption) {
    std::string output;
    ASSERT_EQ(ServerProcess::runToEnd({"--help"}, output), 0);
    for (const char* option :
         {"--listen", "--db", "--assets", "--timezone", "--threads", "--db-connections", "--pace-records",
          "--unjudged-records", "--rankings-per-minute", "--icon-count", "--client-address-header", "--trusted-proxy",
          "--records-per-minute-per-address", "--max-connections", "--connections-per-address", "--help"}) {
        // EXPECT lets the loop go on, so one run names every option missing from the help. A new
        // option is covered only once it is added to the list above.
        EXPECT_NE(output.find(option), std::string::npos) << option;
    }
}

// Exit code 2 stands for arguments wrong in themselves, such as port 99999, which is above 65535,
// or an option without its value. Code 1 stands for well-formed arguments the program cannot start
// with, such as an unknown time zone or a missing folder.
TEST(ProcessCommandLine, RefusesWhatItCannotServe) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    const std::string assets = (dir.path() / "assets").string();
    const std::string db = "sqlite:" + (dir.path() / "r.db").string();
    // The cases for code 1 listen on port 0, which lets the system choose a free port, so a port
    // already in use cannot be what made them fail.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {2, {"--no-such-option"}},
        {2, {"--listen", "127.0.0.1"}},
        {2, {"--listen", "127.0.0.1:99999"}},
        {2, {"--threads", "0"}},
        {2, {"--db"}},
        {1, {"--listen", "127.0.0.1:0", "--db", db, "--assets", assets, "--timezone", "Mars/Olympus"}},
        {1, {"--listen", "127.0.0.1:0", "--db", "mysql://x", "--assets", assets}},
        {1, {"--listen", "127.0.0.1:0", "--db", db, "--assets", (dir.path() / "missing").string()}},
    };
    for (const auto& [code, arguments] : cases) {
        std::string output;
        EXPECT_EQ(ServerProcess::runToEnd(arguments, output), code) << arguments.back() << ": " << output;
    }
}

TEST(ProcessAssets, InstalledItFindsTheGamesDataBesideItselfWithoutAFlag) {
    const std::filesystem::path source = BEATPURSE_SOURCE_DIR;
    if (!std::filesystem::exists(source / "assets" / "Charts"))
        GTEST_SKIP() << "the repository has no assets/Charts yet";
    const TempDir prefix;
    // What a server host installs: the program and the game's data.
    for (const char* component : {"server", "data"}) {
        // The single quotes keep paths with spaces whole in the shell. Only standard output is
        // dropped, so install errors still show.
        const std::string install = std::string("'") + BEATPURSE_CMAKE + "' --install '" + BEATPURSE_BINARY_DIR +
                                    "' --component " + component + " --prefix '" + prefix.path().string() +
                                    "' >/dev/null";
        ASSERT_EQ(std::system(install.c_str()), 0) << install;
    }
    const auto program = prefix.path() / "bin" / "beatpurse-server";

    std::string help;
    ASSERT_EQ(ServerProcess::runToEnd({"--help"}, help, program), 0);
    // The help must name neither the source nor the build folder, since an installed program has
    // to work on a host that has neither.
    EXPECT_EQ(help.find(source.string()), std::string::npos) << help;
    EXPECT_EQ(help.find(BEATPURSE_BINARY_DIR), std::string::npos) << help;

    const TempDir state;
    // No --assets is given, so the program has to find the data by itself; the database lives in a
    // folder of its own, outside the installed tree.
    ServerProcess server({"--db", "sqlite:" + (state.path() / "r.db").string()}, program);
    // canonical resolves symbolic links, so the path can match the one the program prints, and it
    // throws if the data was not installed. The comma searched for after it marks the end of the
    // path, so a deeper folder would not match.
    const auto installedData = std::filesystem::canonical(prefix.path() / "share" / "beatpurse" / "assets");
    EXPECT_NE(server.standardError().find("charts from " + installedData.string() + ","), std::string::npos)
        << server.standardError();
    ExpectAcceptsARecordOfTheFirstChart(server, installedData);
}

// Loads the data within the test to check its size, then starts the real program on the same
// folder. Adding songs or charts to the repository means changing the two counts.
TEST(ProcessAssets, StartsOnTheRepositorysAssets) {
    const std::filesystem::path assets = std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets";
    if (!std::filesystem::exists(assets / "Charts")) GTEST_SKIP() << "the repository has no assets/Charts yet";
    const auto data = bpserver::GameData::load(assets, 12);
    EXPECT_EQ(data.songCount(), 10u);
    EXPECT_EQ(data.chartCount(), 30u);

    const TempDir dir;
    ServerProcess server({"--db", "sqlite:" + (dir.path() / "r.db").string(), "--assets", assets.string()});
    ExpectAcceptsARecordOfTheFirstChart(server, assets);
}

}  // namespace
}  // namespace bptest
