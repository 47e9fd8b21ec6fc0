// The rows of band changes cannot pile up for good on PostgreSQL: folds take bounded batches that no
// other fold takes, a backlog is logged while it lasts, and it drains while records keep coming.
#include <gtest/gtest.h>

#include <pqxx/pqxx>

#include <chrono>
#include <thread>

#include "server/support/Assets.h"
#include "server/support/PostgresCluster.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"

namespace bptest {
namespace {

using namespace std::chrono_literals;

long long queryNumber(pqxx::connection& connection, const std::string& statement) {
    pqxx::nontransaction read(connection);
    return read.exec1(statement)[0].as<long long>();
}

// Band → players, from the rows of changes and from a plain count of the totals.
std::string bandsByRows(pqxx::connection& connection, const std::string& table, const std::string& where) {
    pqxx::nontransaction read(connection);
    std::string text;
    for (const auto& row : read.exec("SELECT band, SUM(players) FROM " + table + where +
                                     " GROUP BY band HAVING SUM(players) <> 0 ORDER BY band")) {
        text += row[0].c_str() + std::string(":") + row[1].c_str() + " ";
    }
    return text;
}
std::string bandsByTotals(pqxx::connection& connection, const std::string& table, const std::string& where) {
    pqxx::nontransaction read(connection);
    std::string text;
    for (const auto& row : read.exec("SELECT total_band(total), COUNT(*) FROM " + table + where + " GROUP BY 1 ORDER BY 1")) {
        text += row[0].c_str() + std::string(":") + row[1].c_str() + " ";
    }
    return text;
}

TEST(BandFold, ABacklogGrownOnPurposeDrainsUnderTwoProcessesAndTheCountsStayExact) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    const std::string database = PostgresCluster::shared().createDatabase();
    const std::vector<std::string> arguments = {"--db", database, "--assets", (dir.path() / "assets").string(),
                                                "--timezone", "UTC", "--records-per-minute-per-address", "0",
                                                "--access-log", "off"};
    ServerProcess first(arguments);
    ServerProcess second(arguments);
    int posted = 0;
    auto post = [&](int port) {
        const int player = posted % 30;
        const std::string score = std::to_string(100 + (posted * 7919) % 20000);
        httplib::Client client = loopbackClient(port);
        const auto reply = client.Post(
            "/rhythm/rhythmRecord.php",
            RecordForm::game("fold" + std::to_string(player)).set("totalplaystage", std::to_string(posted)).set("score", score).encoded(),
            "application/x-www-form-urlencoded");
        ++posted;
        return reply ? reply->status : 0;
    };
    for (int i = 0; i < 60; ++i) ASSERT_EQ(post(i % 2 ? first.port() : second.port()), 200) << i;

    pqxx::connection connection(database);
    {
        // 400,000 rows of changes, in pairs of +1 and -1 of one band, as if folds had stood still for minutes.
        pqxx::work work(connection);
        work.exec("INSERT INTO alltime_total_bands (band, players) SELECT 100 + (g / 2) % 500, "
                  "CASE WHEN g % 2 = 0 THEN 1 ELSE -1 END FROM generate_series(0, 199999) g");
        work.exec("INSERT INTO daily_total_bands (day, band, players) SELECT (SELECT MAX(day) FROM daily_totals), "
                  "100 + (g / 2) % 500, CASE WHEN g % 2 = 0 THEN 1 ELSE -1 END FROM generate_series(0, 199999) g");
        work.commit();
    }
    const std::string unfolded = "SELECT (SELECT COUNT(*) FROM alltime_total_bands WHERE NOT folded) + "
                                 "(SELECT COUNT(*) FROM daily_total_bands WHERE NOT folded)";
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    // Records keep coming while the backlog drains, and the health check tells of it meanwhile.
    bool healthToldOfIt = false;
    while (queryNumber(connection, unfolded) > 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << queryNumber(connection, unfolded) << " rows left";
        const int port = posted % 2 ? first.port() : second.port();
        ASSERT_EQ(post(port), 200);
        httplib::Client client = loopbackClient(port);
        const auto health = client.Get("/healthz");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200) << health->body;
        healthToldOfIt = healthToldOfIt || health->body.find("band fold behind") != std::string::npos;
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(healthToldOfIt);
    EXPECT_GT(posted, 60);
    // One folded row per band is left, give or take a band two folds met in.
    EXPECT_LT(queryNumber(connection, "SELECT COUNT(*) FROM alltime_total_bands"), 100);
    const std::string today = " WHERE day = (SELECT MAX(day) FROM daily_totals)";
    EXPECT_EQ(bandsByRows(connection, "alltime_total_bands", ""), bandsByTotals(connection, "alltime_totals", ""));
    EXPECT_EQ(bandsByRows(connection, "daily_total_bands", today), bandsByTotals(connection, "daily_totals", today));

    // A process whose folds met the backlog warned of it, and said when it was gone.
    const std::string log = first.standardError() + second.standardError();
    EXPECT_NE(log.find("<4>"), std::string::npos) << log;
    EXPECT_NE(log.find("rows of band changes wait to be folded"), std::string::npos) << log;
    EXPECT_NE(log.find("band fold: caught up"), std::string::npos) << log;
    httplib::Client client = loopbackClient(first.port());
    const auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, R"({"status":"ok"})");
}

}  // namespace
}  // namespace bptest
