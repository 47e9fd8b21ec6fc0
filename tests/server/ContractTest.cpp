// The HTTP contract the game relies on, over real HTTP, on both backends.
#include <gtest/gtest.h>

#include <set>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

using nlohmann::json;

// Runs each test against a real HTTP server on SQLite and again on PostgreSQL, so both backends
// must give the same answers. A test posts records through the game's form, moves the server's
// clock where days or order matter, and compares the rankings as JSON with rows built by a helper.
// The expected totals follow one formula: score plus bonus, times the outfit's factor, times the
// house's factor, cut to a whole number for each record. Tests that need other settings change a
// copy of the shared configuration before the server starts.
class Contract : public ::testing::TestWithParam<Backend> {
protected:
    TestServer::Config config() const {
        TestServer::Config config;
        config.backend = GetParam();
        return config;
    }
};

// The backend's name becomes the end of the test's name, so a failure shows which database it came
// from. GoogleTest needs these names to be distinct.
INSTANTIATE_TEST_SUITE_P(Backends, Contract, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// Numbers are passed as strings because the reply carries them so; a JSON number would not compare
// equal. The key costume_suesd is spelled as it is sent and must stay that way.
json row(const std::string& rank, const std::string& name, const std::string& total, const std::string& house,
         const std::string& outfit, const std::string& plays, const std::string& icon) {
    return {{"ranking", rank},         {"user_name", name},   {"total_score", total}, {"background_setting", house},
            {"costume_suesd", outfit}, {"play_count", plays}, {"icon", icon}};
}

TEST_P(Contract, AcceptsTheGamesRecordAndRanksItTodayAndAllTime) {
    TestServer server(config());
    const Reply stored = server.postRecord(RecordForm::game());
    ASSERT_EQ(stored.status, 200) << stored.body;

    // (1200 + 500) x outfit 1 (1.5) x house 0 (1.0)
    const json expected = json::array({row("1", "こけし", "2550", "0", "1", "1", "2")});
    for (const std::string date : {"today", "all"}) {
        const json reply = server.ranking(date);
        EXPECT_EQ(reply, expected) << date;
        ASSERT_EQ(reply.size(), 1u);
        std::set<std::string> members;
        for (const auto& [name, value] : reply[0].items()) {
            members.insert(name);
            EXPECT_TRUE(value.is_string()) << name;
        }
        // The names are written out again here, so a change to the helper above cannot quietly
        // change what the game receives.
        EXPECT_EQ(members, (std::set<std::string>{"ranking", "user_name", "total_score", "background_setting",
                                                  "costume_suesd", "play_count", "icon"}));
    }
    // The new record counts today and in all time, but must not show up under the day before.
    EXPECT_EQ(server.ranking("yesterday"), json::array());
}

TEST_P(Contract, TotalsSumARecordsEarningsAndTheLatestRecordNamesThePlayer) {
    TestServer server(config());
    ASSERT_EQ(server.postRecord(RecordForm::game("player0001", "first")).status, 200);
    // The records need different times for one of them to be the latest.
    server.clock().advanceSeconds(10);
    // (1000 + 0) x outfit 2 (2.0) x house 2 (3.0) = 6000
    ASSERT_EQ(server
                  .postRecord(RecordForm::game("player0001", "second")
                                  .set("score", "1000")
                                  .set("bonusstageresult", "0")
                                  .set("costumesused", "2")
                                  .set("backgroundsetting", "2")
                                  .set("icon", "7"))
                  .status,
              200);
    server.clock().advanceSeconds(10);
    // (333 + 0) x 1.5 x 2.0 = 999
    ASSERT_EQ(server
                  .postRecord(RecordForm::game("player0001", "third")
                                  .set("score", "333")
                                  .set("bonusstageresult", "0")
                                  .set("backgroundsetting", "1")
                                  .set("icon", "11"))
                  .status,
              200);

    // The first record earned 2550, so the total is 2550 + 6000 + 999 = 9549. Name, house, outfit
    // and icon come from the third record: its outfit is the form's 1 again, although the second
    // record wore 2.
    const json expected = json::array({row("1", "third", "9549", "1", "1", "3", "11")});
    EXPECT_EQ(server.ranking("today"), expected);
    EXPECT_EQ(server.ranking("all"), expected);
    EXPECT_EQ(server.ranking("today", "player0001"), expected);
}

TEST_P(Contract, EarningsTruncateTowardZero) {
    TestServer server(config());
    // (333 + 0) x 1.5 x 1.0 = 499.5
    ASSERT_EQ(server.postRecord(RecordForm::game().set("score", "333").set("bonusstageresult", "0")).status, 200);
    // Rounding to the nearest number would give 500.
    EXPECT_EQ(server.ranking("all")[0]["total_score"], "499");
}

TEST_P(Contract, OwnRowCarriesTheRankAmongAllPlayersOfThePeriod) {
    TestServer server(config());
    // With the bonus at 0 and outfit 1, the totals are 4500, 3000 and 1500, which ranks the
    // players in the order they post.
    for (const auto& [user, score] :
         {std::pair{"alice00001", "3000"}, {"bob0000001", "2000"}, {"carol00001", "1000"}}) {
        ASSERT_EQ(
            server.postRecord(RecordForm::game(user, user).set("score", score).set("bonusstageresult", "0")).status,
            200);
        server.clock().advanceSeconds(1);
    }
    // The reply holds one row, yet its rank is 2: the rank is counted over all players and not
    // within the rows returned.
    EXPECT_EQ(server.ranking("today", "bob0000001"), json::array({row("2", "bob0000001", "3000", "0", "1", "1", "2")}));
    EXPECT_EQ(server.ranking("all", "carol00001"), json::array({row("3", "carol00001", "1500", "0", "1", "1", "2")}));
    // An unknown player gets an empty list and not a row without a rank. The same holds for a
    // known player in a period without records, as the next line checks.
    EXPECT_EQ(server.ranking("today", "nobody0001"), json::array());
    EXPECT_EQ(server.ranking("yesterday", "alice00001"), json::array());
}

TEST_P(Contract, EveryPeriodOfAnEmptyServerIsAnEmptyArray) {
    TestServer server(config());
    for (const std::string date : {"today", "yesterday", "all"}) {
        const Reply reply = server.rankingReply(date);
        EXPECT_EQ(reply.status, 200);
        // The raw text is compared, so that null or an empty body cannot pass for an empty list.
        EXPECT_EQ(reply.body, "[]") << date;
        EXPECT_EQ(reply.headers.find("Content-Type")->second, "application/json; charset=utf-8");
    }
}

TEST_P(Contract, DaysTurnAtMidnightOfTheConfiguredZone) {
    TestServer server(config());                       // Asia/Tokyo, UTC+9
    server.clock().set(utc(2026, 3, 10, 14, 59, 59));  // 23:59:59 on the 10th in Tokyo
    ASSERT_EQ(server.postRecord(RecordForm::game("late000001", "late")).status, 200);
    EXPECT_EQ(server.ranking("today").size(), 1u);
    EXPECT_EQ(server.ranking("yesterday").size(), 0u);

    // One second later the record has moved from today to yesterday, with nothing written in
    // between.
    server.clock().set(utc(2026, 3, 10, 15, 0, 0));  // 00:00:00 on the 11th in Tokyo
    EXPECT_EQ(server.ranking("today"), json::array());
    EXPECT_EQ(server.ranking("yesterday")[0]["user_name"], "late");

    // A record at exactly midnight belongs to the day that begins.
    ASSERT_EQ(server.postRecord(RecordForm::game("early00001", "early")).status, 200);
    EXPECT_EQ(server.ranking("today"), json::array({row("1", "early", "2550", "0", "1", "1", "2")}));
    EXPECT_EQ(server.ranking("yesterday"), json::array({row("1", "late", "2550", "0", "1", "1", "2")}));
    EXPECT_EQ(server.ranking("all").size(), 2u);

    // It is now the 13th in Tokyo, and the records are from the 10th and the 11th. Yesterday means
    // the calendar day before, the 12th, and not the last day that has records.
    server.clock().set(utc(2026, 3, 12, 15, 0, 0));  // two days on: nothing today or yesterday
    EXPECT_EQ(server.ranking("today"), json::array());
    EXPECT_EQ(server.ranking("yesterday"), json::array());
}

TEST_P(Contract, YesterdayIsThePreviousCalendarDayAcrossADaylightSavingChange) {
    TestServer::Config settings = config();
    settings.timeZone = "America/New_York";
    TestServer server(settings);
    // 2026-03-08 is 23 hours long in New York: 00:00 EST is 05:00 UTC, the next midnight (EDT) 04:00 UTC.
    server.clock().set(utc(2026, 3, 8, 5, 0, 0));
    ASSERT_EQ(server.postRecord(RecordForm::game().set("lastlogin", "2026-03-08 00:00:00")).status, 200);
    // Going back 24 hours from here would give 23:00 on the 7th and miss the record, so yesterday
    // has to be found by the calendar. Keeping the winter offset would be wrong too: it would
    // still be 23:00 on the 8th, and the record would count as today's.
    server.clock().set(utc(2026, 3, 9, 4, 0, 0));  // 00:00:00 on the 9th, 23 hours later
    EXPECT_EQ(server.ranking("today"), json::array());
    EXPECT_EQ(server.ranking("yesterday").size(), 1u);
    // The clock is set back by one second to check the other side of the same midnight.
    server.clock().set(utc(2026, 3, 9, 3, 59, 59));  // 23:59:59 on the 8th
    EXPECT_EQ(server.ranking("today").size(), 1u);
}

TEST_P(Contract, TiesShareARankAndTheEarlierLatestRecordListsFirst) {
    TestServer server(config());
    // Each record earns 1.5 times its score, as the bonus is 0. An assertion that fails in here
    // ends this call but not the test.
    auto post = [&](const std::string& user, const std::string& score) {
        ASSERT_EQ(
            server.postRecord(RecordForm::game(user, user).set("score", score).set("bonusstageresult", "0")).status,
            200);
        // The step gives each record its own second; with equal times the order of the tied
        // players would not be settled.
        server.clock().advanceSeconds(1);
    };
    // The later of the tied players comes first by name and by first record.
    post("tie2later1", "100");  // reaches 300 last
    post("top0000001", "400");  // 600
    post("tieZearly1", "200");  // 300, reached before tie2later1
    post("bottom0001", "100");  // 150
    // The second 150 brings this player to 300, level with tieZearly1 but two seconds after that
    // player's record.
    post("tie2later1", "100");
    for (const std::string date : {"today", "all"}) {
        const json list = server.ranking(date);
        ASSERT_EQ(list.size(), 4u) << date;
        // Two players share rank 2, so rank 3 is left out and the next is 4: a rank is one more
        // than the number of players with a higher total.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"1", "top0000001"}, {"2", "tieZearly1"}, {"2", "tie2later1"}, {"4", "bottom0001"}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(list[i]["ranking"], expected[i].first) << date << " " << i;
            EXPECT_EQ(list[i]["user_name"], expected[i].second) << date << " " << i;
        }
        // A player's own row must carry the same rank as the list, shared ranks included.
        EXPECT_EQ(server.ranking(date, "tie2later1")[0]["ranking"], "2") << date;
        EXPECT_EQ(server.ranking(date, "bottom0001")[0]["ranking"], "4") << date;
    }
}

TEST_P(Contract, AListHasAtMost500RowsInRankOrder) {
    TestServer::Config settings = config();
    settings.rankingsPerMinute = 0;
    TestServer server(settings);
    httplib::Client client = loopbackClient(server.port());
    // Totals grow with i even after they are cut: 0, 1, 2 and 3 earn 750, 751, 753 and 754. No two
    // players tie, so each place in the list belongs to a known player.
    for (int i = 0; i < 503; ++i) {
        const std::string user = std::string("p").append(std::to_string(1000 + i));
        const auto result = client.Post("/rhythm/rhythmRecord.php",
                                        RecordForm::game(user, user).set("score", std::to_string(i)).encoded(),
                                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(result && result->status == 200);
    }
    const json list = server.ranking("all");
    ASSERT_EQ(list.size(), 500u);
    EXPECT_EQ(list[0]["user_name"], "p1502");
    // The best player is i = 502, so the last of 500 rows is i = 502 - 499 = 3, which is p1003.
    EXPECT_EQ(list[499]["user_name"], "p1003");
    EXPECT_EQ(list[499]["ranking"], "500");
    // Players beyond the end of the list can still ask for their own row, and it carries their
    // true rank.
    EXPECT_EQ(server.ranking("all", "p1000")[0]["ranking"], "503");
}

TEST_P(Contract, AnSqlFragmentAsUserNameComesBackVerbatim) {
    TestServer server(config());
    // Besides SQL quotes and comments, the names hold pattern wildcards, a backslash, text outside
    // ASCII, outer spaces, an empty name, the word NULL and the braces of a PostgreSQL array. None
    // may be trimmed, turned into a null or taken as syntax.
    const std::vector<std::string> names = {"Robert'); DROP TABLE records;--",
                                            "\" OR 1=1 --",
                                            "a\\b%_*'",
                                            "名前🎵テスト",
                                            "  spaced  ",
                                            "",
                                            "NULL",
                                            "{NULL,\"x\"},\\"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string user = "sqluser" + std::to_string(i);
        ASSERT_EQ(
            server.postRecord(RecordForm::game(user, names[i]).set("score", std::to_string(100 * (i + 1)))).status, 200)
            << names[i];
        // Reading each name back at once ties a failure to the name that caused it.
        EXPECT_EQ(server.ranking("all", user)[0]["user_name"], names[i]);
    }
    // All eight players are still there, so no name removed, hid or merged rows.
    EXPECT_EQ(server.ranking("all").size(), names.size());
}

TEST_P(Contract, ADatabaseKeepsTheZoneItWasMadeWith) {
    // Declared before the servers, so the directory is removed after they are gone.
    const TempDir dir;
    TestServer::Config settings = config();  // Asia/Tokyo
    settings.database = newDatabase(GetParam(), dir);
    {
        // The inner block ends this server before another opens the same database.
        TestServer first(settings);
        first.clock().set(utc(2026, 3, 10, 14, 59, 59));  // 23:59:59 in Tokyo, 14:59:59 in UTC
        ASSERT_EQ(first.postRecord(RecordForm::game()).status, 200);
    }
    TestServer::Config other = settings;
    other.timeZone = "UTC";
    // A zone that differs from the stored one stops the server from starting, since the records
    // already there were put into days by the old zone.
    EXPECT_THROW(TestServer{other}, bpserver::StoreError);

    other.timeZone = "";  // no zone given: the database's
    // This start also shows that the refused one left the database usable.
    TestServer again(other);
    again.clock().set(utc(2026, 3, 10, 15, 0, 0));  // a new day in Tokyo, not yet in UTC
    // In UTC the record and the clock are both on the 10th, so an empty list for today proves that
    // Tokyo's days are in use.
    EXPECT_EQ(again.ranking("today"), json::array());
    EXPECT_EQ(again.ranking("yesterday").size(), 1u);
    EXPECT_EQ(again.ranking("all").size(), 1u);
}

TEST_P(Contract, HealthCheckAnswers) {
    TestServer server(config());
    const Reply reply = server.get("/healthz");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json()["status"], "ok");
    httplib::Client client("127.0.0.1", server.port());
    // HEAD must answer with the status of GET but without its body.
    const auto head = client.Head("/healthz");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
    // Other methods are refused with 405, and the Allow header names those that work.
    const auto post = client.Post("/healthz", "", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    EXPECT_EQ(post->get_header_value("Allow"), "GET, HEAD");
}

}  // namespace
}  // namespace bptest
