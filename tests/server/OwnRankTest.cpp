// One player's own rank: the number of players of the period with a higher total, plus one,
// whatever the size of the totals, however the records arrive, and in a database made before.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

#include <pqxx/pqxx>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

using Totals = std::map<std::string, long long>;

class OwnRank : public ::testing::TestWithParam<Backend> {
protected:
    TestServer::Config config() const {
        TestServer::Config config;
        config.backend = GetParam();
        config.rankingsPerMinute = 0;
        return config;
    }
};
INSTANTIATE_TEST_SUITE_P(Backends, OwnRank, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// A record that earns exactly `earnings`: no score, outfit 0 and house 0 pay 1.0 times the bonus.
RecordForm earning(const std::string& user, long long earnings) {
    return RecordForm::game(user, user)
        .set("score", "0")
        .set("costumesused", "0")
        .set("bonusstageresult", std::to_string(earnings));
}

void expectRanks(TestServer& server, const std::string& date, const Totals& totals) {
    for (const auto& [user, total] : totals) {
        long long above = 0;
        for (const auto& [other, theirs] : totals) above += theirs > total ? 1 : 0;
        const auto rows = server.ranking(date, user);
        ASSERT_EQ(rows.size(), 1u) << user << " " << date;
        EXPECT_EQ(rows[0]["total_score"], std::to_string(total)) << user << " " << date;
        EXPECT_EQ(rows[0]["ranking"], std::to_string(above + 1)) << user << " " << date;
    }
}

// Totals near powers of two and their neighbours, ties reached in one record and in several,
// and second records that move a player past others or stay among the same ones.
TEST_P(OwnRank, CountsThePlayersAboveAtEveryMagnitudeInEachPeriod) {
    TestServer server(config());
    const std::vector<std::pair<std::string, std::vector<long long>>> yesterday = {
        {"zero", {0}},     {"b0063", {63}},  {"b0127", {127}},
        {"b2559", {2559}}, {"split", {100}}, {"huge", {5'900'000, 5'900'000}},
        {"crosser", {1}},
    };
    const std::vector<std::pair<std::string, std::vector<long long>>> today = {
        {"zero", {0}},
        {"one", {1}},
        {"b0063", {63}},
        {"b0064", {64}},
        {"b0127", {127}},
        {"b0128", {128}},
        {"b0129", {129}},
        {"b0130", {130}},
        {"split", {100, 30}},
        {"b2559", {2559}},
        {"b2560", {2560}},
        {"c2560", {2000, 560}},
        {"b2561", {2561}},
        {"inband", {2561, 1}},
        {"big", {5'900'000}},
        {"near", {5'899'999, 1}},
        {"crosser", {200, 5'000'000}},
    };
    Totals ofYesterday, ofToday, ofAll;
    auto post = [&](const auto& plays, Totals& period) {
        for (const auto& [user, records] : plays) {
            for (const long long earnings : records) {
                ASSERT_EQ(server.postRecord(earning(user, earnings)).status, 200) << user;
                period[user] += earnings;
                ofAll[user] += earnings;
            }
        }
    };
    post(yesterday, ofYesterday);
    server.clock().advanceSeconds(86'400);
    post(today, ofToday);

    expectRanks(server, "yesterday", ofYesterday);
    expectRanks(server, "today", ofToday);
    expectRanks(server, "all", ofAll);
}

TEST_P(OwnRank, StaysExactWhileManyClientsPostAtOnce) {
    TestServer server(config());
    constexpr int kClients = 8;
    constexpr int kRecords = 250;
    constexpr int kUsersPerClient = 25;
    Totals expected;
    std::mutex expectedMutex;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client = loopbackClient(server.port());
            Totals mine;
            for (int i = 0; i < kRecords; ++i) {
                const std::string user =
                    std::string("r").append(std::to_string(c)).append("u").append(std::to_string(i % kUsersPerClient));
                // From nothing to a few million, so that players pass each other often.
                const long long earnings = (static_cast<long long>(c * 131 + i * 977) % 61) * ((i % 3) * 40'000 + 7);
                const auto result = client.Post("/rhythm/rhythmRecord.php", earning(user, earnings).encoded(),
                                                "application/x-www-form-urlencoded");
                ASSERT_TRUE(result) << httplib::to_string(result.error());
                ASSERT_EQ(result->status, 200) << result->body;
                mine[user] += earnings;
            }
            std::lock_guard lock(expectedMutex);
            expected.merge(mine);
        });
    }
    for (auto& client : clients) client.join();
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kClients * kUsersPerClient));
    expectRanks(server, "today", expected);
    expectRanks(server, "all", expected);
}

// A database of a server that counted the players above one by one: its players rank the same
// after the upgrade, and so do the records stored after it.
TEST(OwnRankUpgrade, ADatabaseWithoutCountsPerTotalIsCountedOnStart) {
    const TempDir dir;
    TestServer::Config settings;
    settings.backend = Backend::Postgres;
    settings.rankingsPerMinute = 0;
    settings.database = newDatabase(settings.backend, dir);
    Totals totals;
    {
        TestServer first(settings);
        for (int i = 0; i < 40; ++i) {
            const std::string user = std::string("old").append(std::to_string(i % 25));
            const long long earnings = (i * 7919) % 3000;
            ASSERT_EQ(first.postRecord(earning(user, earnings)).status, 200);
            totals[user] += earnings;
        }
    }
    {
        pqxx::connection connection(settings.database);
        pqxx::nontransaction work(connection);
        for (const char* statement :
             {"DROP TABLE daily_total_bands", "DROP TABLE alltime_total_bands", "DROP FUNCTION total_band_end",
              "DROP FUNCTION total_band", "DROP FUNCTION total_shift",
              "DELETE FROM schema_migrations WHERE version >= 4"}) {
            work.exec(statement);
        }
    }
    TestServer again(settings);
    expectRanks(again, "today", totals);
    expectRanks(again, "all", totals);
    for (int i = 0; i < 30; ++i) {
        const std::string user = std::string("old").append(std::to_string((i * 3) % 30));
        const long long earnings = (i * 104'729) % 5000;
        ASSERT_EQ(again.postRecord(earning(user, earnings)).status, 200);
        totals[user] += earnings;
    }
    expectRanks(again, "today", totals);
    expectRanks(again, "all", totals);
}

}  // namespace
}  // namespace bptest
