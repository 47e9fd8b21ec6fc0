// The rows of band changes cannot pile up for good on PostgreSQL: folds take bounded batches that no
// other fold takes, a backlog is logged while it lasts, and it drains while records keep coming.
#include <gtest/gtest.h>

#include <pqxx/pqxx>

#include "server/support/Assets.h"
#include "server/support/PostgresCluster.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"
#include "support/WaitUntil.h"

namespace bptest {
namespace {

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
    for (const auto& row :
         read.exec("SELECT total_band(total), COUNT(*) FROM " + table + where + " GROUP BY 1 ORDER BY 1")) {
        text += row[0].c_str() + std::string(":") + row[1].c_str() + " ";
    }
    return text;
}

TEST(BandFold, ABacklogGrownOnPurposeDrainsUnderTwoProcessesAndTheCountsStayExact) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    const std::string database = PostgresCluster::shared().createDatabase();
    const std::vector<std::string> arguments = {"--db",
                                                database,
                                                "--assets",
                                                (dir.path() / "assets").string(),
                                                "--timezone",
                                                "UTC",
                                                "--records-per-minute-per-address",
                                                "0",
                                                "--access-log",
                                                "off"};
    ServerProcess first(arguments);
    ServerProcess second(arguments);
    int posted = 0;
    auto post = [&](int port) {
        // 30 players post twice each, then every record is a new player's: no one nears the limit per player.
        const std::string user = posted < 60 ? "fold" + std::to_string(posted % 30) : "late" + std::to_string(posted);
        const std::string score = std::to_string(100 + (posted * 7919) % 20000);
        httplib::Client client = loopbackClient(port);
        const auto reply = client.Post(
            "/rhythm/rhythmRecord.php",
            RecordForm::game(user).set("totalplaystage", std::to_string(posted)).set("score", score).encoded(),
            "application/x-www-form-urlencoded");
        ++posted;
        return reply ? reply->status : 0;
    };
    for (int i = 0; i < 60; ++i) ASSERT_EQ(post(i % 2 ? first.port() : second.port()), 200) << i;

    pqxx::connection connection(database);
    {
        // 400,000 rows of changes, in pairs of +1 and -1 of one band, as if folds had stood still for minutes.
        pqxx::work work(connection);
        work.exec(
            "INSERT INTO alltime_total_bands (band, players) SELECT 100 + (g / 2) % 500, "
            "CASE WHEN g % 2 = 0 THEN 1 ELSE -1 END FROM generate_series(0, 199999) g");
        work.exec(
            "INSERT INTO daily_total_bands (day, band, players) SELECT (SELECT MAX(day) FROM daily_totals), "
            "100 + (g / 2) % 500, CASE WHEN g % 2 = 0 THEN 1 ELSE -1 END FROM generate_series(0, 199999) g");
        work.commit();
    }
    const std::string unfolded =
        "SELECT (SELECT COUNT(*) FROM alltime_total_bands WHERE NOT folded) + "
        "(SELECT COUNT(*) FROM daily_total_bands WHERE NOT folded)";
    // Records keep coming while the backlog drains, and the health check tells of it meanwhile.
    bool healthToldOfIt = false;
    int unhealthy = 0;
    const bool drained = WaitUntil([&] {
        const int port = posted % 2 ? first.port() : second.port();
        EXPECT_EQ(post(port), 200);
        httplib::Client client = loopbackClient(port);
        const auto health = client.Get("/healthz");
        unhealthy += !health || health->status != 200;
        healthToldOfIt = healthToldOfIt || (health && health->body.find("band fold behind") != std::string::npos);
        return queryNumber(connection, unfolded) == 0;
    });
    ASSERT_TRUE(drained) << queryNumber(connection, unfolded) << " rows left";
    EXPECT_EQ(unhealthy, 0);
    EXPECT_TRUE(healthToldOfIt);
    EXPECT_GT(posted, 60);
    // About one folded row per band is left (a band two folds met in may keep two).
    EXPECT_LE(queryNumber(connection, "SELECT COUNT(*) FROM alltime_total_bands"),
              2 * queryNumber(connection, "SELECT COUNT(DISTINCT total_band(total)) FROM alltime_totals"));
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
