// The server judges every record again from the taps it carries, against its
// own copy of the chart, on both stores: real performances are accepted and
// earn what the game paid; forged ones are refused with the field named; a
// record without its taps is kept but ranked nowhere, unless the operator
// asks; and a player posts no faster than the songs can be played.
#include <gtest/gtest.h>

#include "rules/PlayLog.h"
#include "server/support/TestServer.h"

namespace bptest {
namespace {

using rules::Button;
using rules::FromMs;

// The fixture charts: note i due at 2000 + 500 i ms, every fifth an obstacle note.
rules::Tap OnNote(int i, double lateMs = 0) {
    return {i % 5 == 4 ? Button::Ojama : Button::Note, FromMs(2000 + 500 * i + lateMs)};
}

std::vector<rules::Tap> EveryNote(int notes) {
    std::vector<rules::Tap> taps;
    for (int i = 0; i < notes; ++i) taps.push_back(OnNote(i));
    return taps;
}

std::string Performance(int chart, std::vector<rules::Tap> taps, rules::BonusPieces pieces = {}, double offsetMs = 0) {
    return rules::EncodePlayLog({chart, FromMs(offsetMs), std::move(taps), pieces});
}

// Shooting Star easy (20 notes) tapped on every note: 20 hits, 4 of them
// avoided obstacles, 100 points, 20 x 1000 + 10000 for the full combo; below
// the clear line of 110. Outfit 1 pays 1.5.
RecordForm Autoplayed(const std::string& user) {
    return RecordForm::game(user)
        .set("score", "30100")
        .set("numberofsuccesses", "20")
        .set("numberoffailures", "0")
        .set("numberofavoidances", "4")
        .set("bonusstageresult", "0")
        .add("performance", Performance(0, EveryNote(20)));
}

// The same chart played 150 ms late all along with that input offset: notes
// 2 and 7 missed, note 5 tapped 260 ms early; 17 hits, 3 failures, the
// longest combo 12: 85 + 12000 points. Outfit 2 and house 1 pay 2 x 2.
RecordForm Replayed(const std::string& user) {
    std::vector<rules::Tap> taps;
    for (int i = 0; i < 20; ++i) {
        if (i == 2 || i == 7) continue;
        taps.push_back(OnNote(i, (i == 5 ? -260 : 30) + 150));
    }
    return RecordForm::game(user)
        .set("score", "12085")
        .set("numberofsuccesses", "17")
        .set("numberoffailures", "3")
        .set("numberofavoidances", "4")
        .set("bonusstageresult", "0")
        .set("costumesused", "2")
        .set("backgroundsetting", "1")
        .add("performance", Performance(0, taps, {}, 150));
}

// マジカルラジカル easy (100 notes) tapped on every note clears it (500 points)
// and goes on to the bonus stage: 20 coins, 3 bills and a bundle, 140000 points.
RecordForm Cleared(const std::string& user) {
    return RecordForm::game(user)
        .set("playmusic", "マジカルラジカル")
        .set("score", "110500")
        .set("numberofsuccesses", "100")
        .set("numberoffailures", "0")
        .set("numberofavoidances", "20")
        .set("costumesused", "0")
        .set("bonusstageresult", "140000")
        .add("performance", Performance(1, EveryNote(100), {20, 3, 1}));
}

class JudgedRecord : public ::testing::TestWithParam<Backend> {
protected:
    TestServer::Config config() const {
        TestServer::Config config;
        config.backend = GetParam();
        config.rankUnjudged = false;
        return config;
    }
    static std::string total(TestServer& server, const std::string& user) {
        const auto rows = server.ranking("all", user);
        return rows.size() == 1 ? rows[0]["total_score"].get<std::string>() : "not ranked";
    }
};
INSTANTIATE_TEST_SUITE_P(Backends, JudgedRecord, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

TEST_P(JudgedRecord, RealPerformancesAreAcceptedAndEarnWhatTheGamePaid) {
    TestServer server(config());
    struct Case {
        RecordForm form;
        const char* user;
        const char* earned;
    };
    const Case cases[] = {
        {Autoplayed("judged0001"), "judged0001", "45150"},  // 30100 x 1.5
        {Replayed("judged0002"), "judged0002", "48340"},    // 12085 x 2 x 2
        {Cleared("judged0003"), "judged0003", "250500"},    // (110500 + 140000) x 1 x 1
    };
    for (const Case& c : cases) {
        const Reply reply = server.postRecord(c.form);
        EXPECT_EQ(reply.status, 200) << c.user << " " << reply.body;
        EXPECT_EQ(total(server, c.user), c.earned) << c.user;
    }
}

TEST_P(JudgedRecord, ForgedRecordsAreRefusedWithTheFieldNamed) {
    TestServer server(config());
    std::vector<rules::Tap> reordered = EveryNote(20);
    std::swap(reordered[3], reordered[4]);
    std::vector<rules::Tap> late = EveryNote(20);
    late.back().at = FromMs(11500 + 10000 + 1);
    struct Case {
        const char* what;
        RecordForm form;
        const char* field;
    };
    const Case cases[] = {
        {"a score above the judged one", Autoplayed("forged0001").set("score", "30101"), "score:"},
        {"successes without taps", Autoplayed("forged0001").set("performance", Performance(0, {})),
         "numberofsuccesses:"},
        {"more failures than the taps give", Replayed("forged0001").set("numberoffailures", "2"), "numberoffailures:"},
        {"avoidances that were hits", Autoplayed("forged0001").set("numberofavoidances", "3"), "numberofavoidances:"},
        {"a bonus without pieces", Cleared("forged0001").set("performance", Performance(1, EveryNote(100))),
         "bonusstageresult:"},
        {"a bonus above the stage's maximum",
         Cleared("forged0001")
             .set("bonusstageresult", "3000000")
             .set("performance", Performance(1, EveryNote(100), {0, 0, 30})),
         "bonusstageresult:"},
        {"more pieces than the stage launches",
         Cleared("forged0001")
             .set("bonusstageresult", "15000")
             .set("performance", Performance(1, EveryNote(100), {30, 0, 0})),
         "performance:"},
        {"a bonus after a song below the line",
         Autoplayed("forged0001")
             .set("bonusstageresult", "500")
             .set("performance", Performance(0, EveryNote(20), {1, 0, 0})),
         "bonusstageresult:"},
        {"the chart swapped", Autoplayed("forged0001").set("performance", Performance(1000, EveryNote(20))),
         "performance:"},
        {"taps reordered", Autoplayed("forged0001").set("performance", Performance(0, reordered)), "performance:"},
        {"a tap after the song", Autoplayed("forged0001").set("performance", Performance(0, late)), "performance:"},
        {"a tap before the song", Autoplayed("forged0001").set("performance", Performance(0, {{Button::Note, -1}})),
         "performance:"},
        {"an offset beyond the setting",
         Autoplayed("forged0001").set("performance", Performance(0, EveryNote(20), {}, 1000.1)), "performance:"},
        {"not a performance", Autoplayed("forged0001").set("performance", "1.0.0.0.0.0.!!"), "performance:"},
        {"two performances", Autoplayed("forged0001").add("performance", Performance(0, EveryNote(20))),
         "performance:"},
    };
    for (const Case& c : cases) {
        const Reply reply = server.postRecord(c.form);
        EXPECT_EQ(reply.status, 400) << c.what;
        EXPECT_NE(reply.body.find(c.field), std::string::npos) << c.what << ": " << reply.body;
    }
    EXPECT_EQ(total(server, "forged0001"), "not ranked");
}

TEST_P(JudgedRecord, ARecordWithoutItsTapsIsKeptButRankedOnlyWhenTheOperatorSays) {
    for (bool rank : {false, true}) {
        TestServer::Config settings = config();
        settings.rankUnjudged = rank;
        TestServer server(settings);
        RecordForm older = Autoplayed("older00001");
        older.remove("performance");
        EXPECT_EQ(server.postRecord(older).status, 200) << rank;
        EXPECT_EQ(server.postRecord(older).status, 200) << rank;  // a resend is still known as stored
        EXPECT_EQ(total(server, "older00001"), rank ? "45150" : "not ranked");
        ASSERT_EQ(server.postRecord(Autoplayed("judged0001")).status, 200);
        EXPECT_EQ(server.ranking("all").size(), rank ? 2u : 1u);
    }
}

TEST_P(JudgedRecord, APlayerPostsNoFasterThanTheSongsCanBePlayed) {
    TestServer::Config settings = config();
    settings.paceRecords = true;
    TestServer server(settings);
    ASSERT_EQ(server.postRecord(Autoplayed("paced00001")).status, 200);
    // Shooting Star easy takes 3 s of lead-in and 11.5 s to its last note.
    server.clock().advanceSeconds(14);
    const Reply early = server.postRecord(Autoplayed("paced00001"));
    EXPECT_EQ(early.status, 429);
    server.clock().advanceSeconds(1);
    EXPECT_EQ(server.postRecord(Autoplayed("paced00001")).status, 200);
    // After a cleared song the bonus stage takes 2 s more.
    ASSERT_EQ(server.postRecord(Cleared("paced00002")).status, 200);
    server.clock().advanceSeconds(56);  // 3 + 51.5 + 2
    EXPECT_EQ(server.postRecord(Cleared("paced00002")).status, 429);
    server.clock().advanceSeconds(1);
    EXPECT_EQ(server.postRecord(Cleared("paced00002")).status, 200);
}

}  // namespace
}  // namespace bptest
