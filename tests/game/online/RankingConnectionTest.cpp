// The ranking client alone: its form, exactly one callback per request,
// the time limit on game time, nothing called back for a destroyed owner.
#include <gtest/gtest.h>

#include "game/online/DialogRanking.h"
#include "game/online/GameServer.h"
#include "game/online/ItemControllerLimited.h"
#include "game/online/RankingItem.h"
#include "game/online/RankingStandIn.h"
#include "game/online/ServerConnection.h"
#include "game/state/RequiredReference.h"
#include "game/support/GameFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/res/LimitedJson.h"

namespace {

// ServerConnection is run against a local RankingStandIn, and the reading of ranking replies is
// checked separately on plain strings. Start launches a request as a task on the connection and
// counts its callbacks in an Outcome; Settle then alternates between finishing transfers and
// running frames so that the task can take the reply. A test sets the server address before
// calling Start. The time scale and the address are static state, so the destructor puts both
// back.
class RankingConnectionTest : public gametest::GameTest {
protected:
    struct Outcome {
        int successes = 0, failures = 0;
        std::string reply;
    };

    RankingConnectionTest() {
        http = std::make_unique<bp::HttpClient>(*engine);
        connection = &bp::Object::create("Dialog").add<ServerConnection>();
        bp::Log::startCapture();
    }
    ~RankingConnectionTest() override {
        bp::Time::setTimeScale(1);
        GameServer::SetBaseAddress({});
        http.reset();
    }

    void Start(const std::string& date, const std::string& userId) {
        // The callbacks hold their own share of the counters and not the fixture, so the counters
        // live as long as any callback that could write to them.
        auto outcome = outcome_;
        connection->startTask(connection->GetRanking(
            date, userId,
            [outcome](const std::string& reply) {
                ++outcome->successes;
                outcome->reply = reply;
            },
            [outcome] { ++outcome->failures; }));
    }
    void Settle(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            // The transfer is finished before the frame runs, so a reply that has arrived can be
            // taken in that same frame.
            http->finish(10);
            step();
        }
    }
    const Outcome& outcome() const { return *outcome_; }

    std::unique_ptr<bp::HttpClient> http;
    ServerConnection* connection;

private:
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

TEST(RankingForm, CarriesTheDateAndTheUserIdOnlyWhenThereIsOne) {
    // An empty user id leaves the userId field out altogether; it is not sent as an empty value.
    EXPECT_EQ(ServerConnection::RankingForm("today", ""), (bp::HttpClient::Form{{"date", "today"}}));
    EXPECT_EQ(ServerConnection::RankingForm("all", "k3x9"),
              (bp::HttpClient::Form{{"date", "all"}, {"userId", "k3x9"}}));
    // The base address ends in a slash, and the path must be joined to it without a second one.
    GameServer::SetBaseAddress("http://127.0.0.1:9/");
    EXPECT_EQ(ServerConnection::GET_RANKKING_URL(), "http://127.0.0.1:9/rhythm/GetRanking.php");
    GameServer::SetBaseAddress({});
}

TEST_F(RankingConnectionTest, EachRequestEndsInExactlyOneCallback) {
    // The status alone decides: a 200 is a success even with a body that is no array, which is
    // handed on unchanged, while a 404 fails despite its well-formed "[]". The shape of a reply is
    // judged later, in DialogRanking::ListFromJson.
    const struct {
        int status;
        const char* body;
        int successes, failures;
    } cases[] = {
        {200, "[]", 1, 0},
        {200, "not an array", 1, 0},
        {404, "[]", 0, 1},
        {500, "[]", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        RankingStandIn server([&c](const RankingStandIn::Fields&) { return RankingStandIn::Reply{c.status, c.body}; });
        GameServer::SetBaseAddress(server.address());
        // A copy, not a reference: the counters keep growing over all rows, so each row is
        // measured by its difference.
        const Outcome before = outcome();
        Start("today", "");
        EXPECT_EQ(outcome().successes + outcome().failures, before.successes + before.failures)
            << "not within the call";
        Settle();
        EXPECT_EQ(outcome().successes - before.successes, c.successes);
        EXPECT_EQ(outcome().failures - before.failures, c.failures);
        if (c.successes) {
            EXPECT_EQ(outcome().reply, c.body);
        }
    }
    // Shows that the failures above came from the status and not from the time limit.
    EXPECT_FALSE(bp::Log::contains("TimeOut"));
}

TEST_F(RankingConnectionTest, TheLimitCountsGameTimeAndALateReplyChangesNothing) {
    // The third member of the reply holds it back until server.release(), which leaves the request
    // open for as long as the test needs.
    RankingStandIn server([](const RankingStandIn::Fields&) { return RankingStandIn::Reply{200, "[]", true}; });
    GameServer::SetBaseAddress(server.address());
    Start("all", "k3x9");
    bp::Time::setTimeScale(0);
    // With the time scale at 0 these 600 frames, twice the number the limit allows, must not
    // count.
    step(600);
    EXPECT_FALSE(bp::Log::contains("TimeOut")) << "stopped game time does not run the limit out";
    EXPECT_EQ(outcome().failures, 0);
    bp::Time::setTimeScale(1);
    // The limit is five seconds, 300 frames at 60 a second. These 290 stay below it, and the 15
    // that follow bring the total to 305, past it.
    step(60 * 5 - 10);
    EXPECT_EQ(outcome().failures, 0);
    step(15);
    EXPECT_TRUE(bp::Log::contains("TimeOut"));
    EXPECT_EQ(outcome().failures, 1);

    // The reply arrives only now, after the failure was reported, and must lead to neither a
    // success nor a second failure.
    server.release();
    Settle();
    EXPECT_EQ(outcome().failures, 1);
    EXPECT_EQ(outcome().successes, 0);
}

TEST_F(RankingConnectionTest, NothingIsCalledBackOnceTheOwnerIsDestroyed) {
    RankingStandIn server([](const RankingStandIn::Fields&) { return RankingStandIn::Reply{200, "[]", true}; });
    GameServer::SetBaseAddress(server.address());
    Start("today", "");
    step(2);
    // The reply is let through and its transfer finished before the owner is destroyed, with no
    // frame in between. It is therefore ready for delivery when the owner goes, the moment at
    // which a callback could still slip out.
    server.release();
    http->finish(10);
    bp::Object::destroy(connection->object());
    step();
    Settle();
    EXPECT_EQ(outcome().successes + outcome().failures, 0);
}

TEST_F(RankingConnectionTest, ADialogWithoutItsPartsReportsEachMissingOneAndAsksNothing) {
    RankingStandIn server([](const RankingStandIn::Fields&) { return RankingStandIn::Reply{}; });
    GameServer::SetBaseAddress(server.address());
    // The count runs on across tests, so only the difference belongs to this dialog.
    const int before = RequiredReference::MissingCount();
    bp::Object& bare = bp::Object::create("Bare");
    bare.add<ServerConnection>();
    bare.add<ItemControllerLimited>();
    bare.add<DialogRanking>();
    step();
    EXPECT_EQ(RequiredReference::MissingCount() - before, 16)
        << "the list's InfiniteScroll and 15 of the dialog's 16 fields";
    EXPECT_TRUE(bp::Log::contains("DialogRanking: titleText"));
    EXPECT_TRUE(bp::Log::contains("DialogRanking: changeIconButton"));
    EXPECT_TRUE(bp::Log::contains("ItemControllerLimited: InfiniteScroll"));
    EXPECT_FALSE(bp::Log::contains("DialogRanking: serverConnection")) << "taken from the dialog's own object";
    Settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST(RankingRows, ReadFromTheReplyWithDefaultsForAbsentMembers) {
    // The numbers come as text, and 3000000000 needs more than 32 bits. The unknown member "extra"
    // is ignored, and the empty object still makes a row, with "" for the rank but "0" for the
    // score and the costume.
    const auto rows = DialogRanking::ListFromJson<RankingItemData>(
        R"([{"ranking":"1","user_name":"ねこ","total_score":"3000000000","background_setting":"9","costume_suesd":"10",
             "play_count":"7","icon":"11","extra":"x"},{}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].user_name, "ねこ");
    EXPECT_EQ(rows[0].GetTotalScore(), 3'000'000'000);
    EXPECT_EQ(rows[0].GetIconId(), 11);
    EXPECT_EQ(rows[0].play_count, "7");
    EXPECT_EQ(rows[1].ranking, "");
    EXPECT_EQ(rows[1].total_score, "0");
    EXPECT_EQ(rows[1].costume_suesd, "0");
    EXPECT_TRUE(DialogRanking::ListFromJson<RankingItemData>("[]").empty());
}

// Replies that once crashed the game or were half taken: each is refused
// whole, with the place named.
TEST(RankingRows, AReplyOfAnotherShapeIsRefusedWholeNamingThePlace) {
    // One bad member refuses the whole reply: in the sixth row the first entry is fine, yet
    // [1].ranking stops everything. The nested reply has 140,000 bytes, below the size limit, so
    // its depth is what gets reported. The last reply is an empty array padded to 1,048,578 bytes,
    // two over the limit.
    const struct {
        std::string reply;
        const char* refusal;
    } cases[] = {
        {R"({"ranking":"1"})", "ranking reply: is an object, not an array"},
        {"] , \"x\": [", "ranking reply: not JSON"},  // was taken as a wrapped list
        {"", "ranking reply: not JSON"},
        {"null", "ranking reply: is null, not an array"},
        {"[1]", "ranking reply: [0]: is a number, not an object"},
        {R"([{"ranking":"1"},{"ranking":1}])", "ranking reply: [1].ranking: is a number, not text"},
        {std::string(70000, '[') + std::string(70000, ']'), "ranking reply: nested deeper than 64 levels"},
        {"[" + std::string(1024 * 1024, ' ') + "]", "ranking reply: larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        try {
            DialogRanking::ListFromJson<RankingItemData>(c.reply);
            // Reached only when nothing was thrown, so a reply that is taken fails the test.
            ADD_FAILURE() << "taken: " << c.refusal;
        } catch (const bp::ContentError& e) {
            // rfind from position 0 tests for a prefix, so the message may go on with further
            // detail.
            EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
        }
    }
}

TEST(RankingRows, NumbersThatDoNotParseReadAsZero) {
    // The whole text has to be a number: a trailing letter or a leading space gives 0, and so does
    // a value beyond 64 bits.
    const struct {
        const char* text;
        std::int64_t total;
    } cases[] = {{"12", 12},
                 {"12a", 0},
                 {"", 0},
                 {" 5", 0},
                 {"9223372036854775807", 9223372036854775807},
                 {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        RankingItemData row;
        row.total_score = row.icon = c.text;
        EXPECT_EQ(row.GetTotalScore(), c.total) << c.text;
        // The icon id has the smaller range of 32 bits: 9223372036854775807 is kept as a total
        // score but reads as icon 0.
        EXPECT_EQ(row.GetIconId(), c.total <= 2147483647 ? c.total : 0) << c.text;
    }
}

}  // namespace
