// Many clients at once: every record counted once, in every total.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

// Posts records from 16 threads at once to one server, on SQLite and on PostgreSQL, and compares
// the stored totals with sums the threads keep themselves. Each thread adds up its own players
// without a lock and hands them over under the mutex at its end. The main thread reads the
// combined map after joining them all, then asks the server for each player's row.
class Concurrency : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, Concurrency, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

TEST_P(Concurrency, SixteenClientsPostingAThousandRecordsEachLeaveExactTotals) {
    TestServer::Config config;
    config.backend = GetParam();
    // The checks below make 1,601 ranking requests from one address, which a limit per minute must
    // not stop.
    config.rankingsPerMinute = 0;
    TestServer server(config);

    constexpr int kClients = 16;
    constexpr int kRecords = 1000;
    constexpr int kUsersPerClient = 50;                         // 20 records each, within 30 a minute
    std::map<std::string, std::pair<long long, int>> expected;  // total, plays
    std::mutex expectedMutex;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        // The thread number is copied because the loop goes on changing it while the threads run.
        clients.emplace_back([&, c] {
            httplib::Client client = loopbackClient(server.port());
            std::map<std::string, std::pair<long long, int>> mine;
            for (int i = 0; i < kRecords; ++i) {
                // The "u" keeps names apart: without it, client 1's user 11 and client 11's user 1
                // would both be c111.
                const std::string user =
                    std::string("c").append(std::to_string(c)).append("u").append(std::to_string(i % kUsersPerClient));
                const int score = (i % 7) * 100;
                const auto result =
                    client.Post("/rhythm/rhythmRecord.php",
                                RecordForm::game(user, user).set("score", std::to_string(score)).encoded(),
                                "application/x-www-form-urlencoded");
                // A failed assertion leaves this thread's function before the merge, so the count
                // of players after the join fails too.
                ASSERT_TRUE(result) << httplib::to_string(result.error());
                ASSERT_EQ(result->status, 200) << result->body;
                // The form's bonus is 500. A score of 300 gives 800 * 3 / 2 = 1200, and with
                // scores in hundreds the division leaves no remainder.
                mine[user].first += (score + 500) * 3 / 2;  // outfit 1 earns 1.5 times
                mine[user].second += 1;
            }
            std::lock_guard lock(expectedMutex);
            // A merge leaves behind keys that are already present, so it depends on no two threads
            // sharing a player.
            expected.merge(mine);
        });
    }
    for (auto& client : clients) client.join();
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kClients * kUsersPerClient));

    long long sum = 0;
    for (const auto& [user, totals] : expected) {
        for (const std::string date : {"today", "all"}) {
            // Players are asked for one by one because the full list stops at 500 of the 800.
            const auto rows = server.ranking(date, user);
            ASSERT_EQ(rows.size(), 1u) << user;
            EXPECT_EQ(rows[0]["total_score"], std::to_string(totals.first)) << user << " " << date;
            EXPECT_EQ(rows[0]["play_count"], std::to_string(totals.second)) << user << " " << date;
        }
        sum += totals.second;
    }
    EXPECT_EQ(sum, kClients * kRecords);
    const auto top = server.ranking("all");
    ASSERT_EQ(top.size(), 500u);
    for (std::size_t i = 1; i < top.size(); ++i) {
        // The totals arrive as strings and are compared as numbers, since as text "9900" would
        // sort above "10000". Equal neighbours are allowed.
        EXPECT_GE(std::stoll(top[i - 1]["total_score"].get<std::string>()),
                  std::stoll(top[i]["total_score"].get<std::string>()));
    }
}

}  // namespace
}  // namespace bptest
