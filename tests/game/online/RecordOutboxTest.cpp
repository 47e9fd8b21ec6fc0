/*
 * Drives the outbox of play records against a local server and checks which records arrive, in
 * what order, and what the save still holds afterwards. perform() finishes a performance through
 * Database, and awaitRecords() steps frames until the server has the expected number of requests
 * and the sending has come to rest. restart() stands for a new launch on the same store, so
 * whatever one launch leaves owed is the input of the next. Pointing the base address at a dead
 * port plays the lost connection.
 */
#include "game/online/RecordOutbox.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "game/online/Database.h"
#include "game/online/GameServer.h"
#include "game/online/RankingServerProcess.h"
#include "game/online/RecordServer.h"
#include "game/state/CommonManager.h"
#include "game/support/GameFixture.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "support/WaitUntil.h"

namespace {

// Nothing listens on port 1 of this machine.
constexpr const char* kNoServer = "http://127.0.0.1:1";

// Each launch makes the HTTP client and the state object, as the game does.
class RecordOutboxTest : public gametest::GameTest {
protected:
    // The address is set before start(), because a launch may already send records left in the
    // save.
    RecordOutboxTest() {
        GameServer::SetBaseAddress(server.address());
        start();
    }
    // The address is shared by the whole process, so it is cleared before this test's server goes
    // away.
    ~RecordOutboxTest() override { GameServer::SetBaseAddress({}); }

    void start() {
        http = std::make_unique<bp::HttpClient>(*engine);
        bp::Object::create("CommonManager").add<CommonManager>();
        step();
    }
    // The client was made on the engine of the launch that is ending, so it goes before the
    // relaunch, and start() makes a new one on the current engine.
    void restart() {
        http.reset();
        relaunch();
        start();
    }

    // One finished performance whose score tells its record apart.
    void perform(int score) {
        store->setInt("score", score);
        auto& db = bp::Object::create("Controller").add<Database>();
        step();
        auto task = db.startTask(db.post_data());
        // The loop is bounded so that a task that never ends fails the test instead of hanging it;
        // with at least 1 ms a frame that is 3 seconds or more. A finished task doesn't mean a
        // delivered record: against kNoServer the task ends with the record still in outgoing().
        for (int i = 0; i < 3000 && !task.done(); ++i) frame();
        ASSERT_TRUE(task.done());
        bp::Object::destroy(db.object());
    }
    // Runs frames until the server has `count` records and their replies are dealt with.
    void awaitRecords(std::size_t count) {
        // The server lists a record before its reply goes out, so the count alone would stop too
        // early, with the reply not yet handled. The other two conditions wait for that. Between
        // two tries nothing may be in flight, and then the count keeps the loop going.
        auto busy = [&] {
            return server.records().size() < count || http->inFlight() > 0 || RecordOutbox::Current().Sending();
        };
        WaitUntil([&] {
            frame();
            return !busy();
        });
    }
    void frame() {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::vector<std::string> scoresSent() {
        std::vector<std::string> scores;
        // The score is picked by position, so it has to stay the fourth field of the form.
        for (const auto& record : server.records()) scores.push_back(record.fields[3].second);
        return scores;
    }

    RecordServer server;
    std::unique_ptr<bp::HttpClient> http;
};

using Reply = RecordServer::Reply;

// One row of the table below. Once its replies are used up, the server goes back to its default,
// an acknowledged 200.
struct Replies {
    const char* name;
    std::vector<Reply> replies;  // the server's answers in turn
    std::size_t sent;            // requests that reached the server
    bool setAside;               // refused: kept aside in the save with the reply
    const char* logged;          // a fragment of the log, or nullptr
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const Replies& replies, std::ostream* out) { *out << replies.name; }

class RecordRepliesTest : public RecordOutboxTest, public ::testing::WithParamInterface<Replies> {};

TEST_P(RecordRepliesTest, ARecordIsForgottenOnlyOnceTheServerSaysItIsStored) {
    const Replies& c = GetParam();
    server.replyInTurn(c.replies);
    // Shorter than the 1500 ms delay of the TimedOut case, so that its first request is given up.
    // The server still lists that request after the delay, which is why the case counts two.
    RecordOutbox::Current().timeoutSeconds = 0.5;
    bp::Log::startCapture();
    perform(700);
    awaitRecords(c.sent);

    const auto records = server.records();
    ASSERT_EQ(records.size(), c.sent);
    // A repeated request must carry exactly the same body as the first one, byte for byte.
    for (const auto& record : records) EXPECT_EQ(record.body, records[0].body);
    EXPECT_EQ(records[0].fields.size(), 22u);
    EXPECT_TRUE(store->outgoing().empty());
    const auto aside = store->setAside();
    ASSERT_EQ(aside.size(), c.setAside ? 1u : 0u);
    if (c.setAside) {
        EXPECT_EQ(aside[0].body, records[0].body);
        // For a 400 this reads: status 400: "reason 400", the server's usual text for an error, in
        // quotes.
        EXPECT_EQ(aside[0].reply, "status " + std::to_string(c.replies[0].status) + ": \"reason " +
                                      std::to_string(c.replies[0].status) + "\"");
    }
    if (c.logged) {
        EXPECT_TRUE(bp::Log::contains(c.logged)) << c.logged;
    }
}

// Of these first answers only 400 and 403 end the tries after one request without storing the
// record. A 2xx without the acknowledgement, a 429, a 5xx and a timeout all lead to another
// request. The logged waits grow with failures in a row: 5 s after the first, 10 s after the
// second 503.
INSTANTIATE_TEST_SUITE_P(
    Replies, RecordRepliesTest,
    ::testing::Values(
        Replies{"Stored", {{200}}, 1, false, nullptr}, Replies{"CreatedAndStored", {{201}}, 1, false, nullptr},
        Replies{"StoredWithMore", {{200, R"({"status":"stored","id":7})"}}, 1, false, nullptr},
        Replies{"StoredAsText", {{200, R"("stored")"}, {200}}, 2, false, "without an acknowledgement"},
        // A captive portal's page or a broken proxy answers 200 without taking the record.
        Replies{"GarbageThenStored",
                {{200, "<html>Sign in to the Wi-Fi</html>"}, {200}},
                2,
                false,
                "status 200 without an acknowledgement: \"<html>Sign in"},
        Replies{
            "AnotherStatusThenStored", {{200, R"({"status":"ok"})"}, {200}}, 2, false, "without an acknowledgement"},
        Replies{"EmptyThenStored", {{204, ""}, {200}}, 2, false, "status 204 without an acknowledgement"},
        Replies{"RefusedIsSetAside", {{400}}, 1, true, "set aside to send again at the next start: status 400"},
        Replies{"ForbiddenIsSetAside", {{403}}, 1, true, "status 403: \"reason 403\""},
        Replies{"ServerErrorThenStored", {{500}, {200}}, 2, false, "kept to send again in 5 s: status 500"},
        Replies{
            "UnavailableTwiceThenStored", {{503}, {503}, {200}}, 3, false, "kept to send again in 10 s: status 503"},
        Replies{"TimedOutThenStored", {{200, nullptr, 1500}, {200}}, 2, false, "timed out"},
        Replies{"BusyThenStored", {{429}, {200}}, 2, false, "status 429"},
        Replies{"BusyTwiceThenStored", {{429}, {429}, {200}}, 3, false, "status 429"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordOutboxTest, ARefusedRecordIsOfferedAgainAtTheNextStartAndTheLaterOnesGoOn) {
    // Only the first request is refused; the ones after it get the default answer. Record 1 is set
    // aside and record 2 passes it, and the restart brings 1 back, hence the order 1, 2, 1.
    server.replyInTurn({{400}});
    perform(1);
    perform(2);
    awaitRecords(2);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(store->setAside().size(), 1u);

    restart();  // the server mended: it takes the record now
    awaitRecords(3);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_TRUE(store->setAside().empty());
    EXPECT_TRUE(store->outgoing().empty());
}

TEST_F(RecordOutboxTest, WithoutAConnectionRecordsWaitAndGoOldestFirstAfterTheNextPerformance) {
    GameServer::SetBaseAddress(kNoServer);
    perform(1);
    perform(2);
    EXPECT_EQ(store->outgoing().size(), 2u);
    EXPECT_TRUE(server.records().empty());

    GameServer::SetBaseAddress(server.address());
    // The third performance is what gets the two waiting records moving again, and its own record
    // has to queue behind them.
    perform(3);
    awaitRecords(3);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(store->outgoing().empty());
}

TEST_F(RecordOutboxTest, ABusyServerIsNotAskedAgainBeforeItsRetryAfter) {
    server.replyInTurn({{429}});
    perform(1);
    perform(2);  // within the second the server asked for
    // The 429 came with a wait of one second, and this is checked while it lasts: record 2 is
    // finished but must not overtake or trigger a new try. Afterwards 1 is repeated and 2 follows,
    // three requests in all.
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1"}));
    awaitRecords(3);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_TRUE(store->outgoing().empty());
}

TEST_F(RecordOutboxTest, ARecordLeftOverIsSentAtTheNextStartAndOnlyOnce) {
    GameServer::SetBaseAddress(kNoServer);
    perform(5);
    restart();  // the server still down
    // Gives the launch time to try and fail. The record must then be there exactly once, neither
    // dropped nor doubled by the failed try.
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_EQ(store->outgoing().size(), 1u);

    GameServer::SetBaseAddress(server.address());
    restart();
    awaitRecords(1);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(store->outgoing().empty());

    // An acknowledged record must not go out again, so one more launch leaves the server's count
    // at 1.
    restart();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(server.records().size(), 1u);
}

TEST_F(RecordOutboxTest, ARecordWhosePerformanceScreenIsGoneStillArrives) {
    store->setInt("score", 9);
    auto& db = bp::Object::create("Controller").add<Database>();
    step();
    // The task handle is dropped and the component destroyed before another frame runs, so
    // delivery can't depend on either of them.
    db.startTask(db.post_data());
    bp::Object::destroy(db.object());  // "Home" tapped at once
    awaitRecords(1);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"9"}));
    EXPECT_TRUE(store->outgoing().empty());
}

#ifdef BEATPURSE_SERVER_BIN
// The own row of the all-time ranking on the real server: how many of the
// player's records it holds.
std::string StoredPlays(const RankingServerProcess& server, const std::string& userId) {
    // Failures come back as "no reply", which equals no count, so the comparison in the test fails
    // and shows why. No row at all counts as "0".
    httplib::Client client("127.0.0.1", server.port());
    const auto reply =
        client.Post("/rhythm/GetRanking.php", "date=all&userId=" + userId, "application/x-www-form-urlencoded");
    if (!reply || reply->status != 200) return "no reply";
    const auto rows = nlohmann::json::parse(reply->body);
    return rows.empty() ? "0" : rows[0]["play_count"].get<std::string>();
}

TEST_F(RecordOutboxTest, TheRealServerDownThenUpGetsTheRecordAtTheNextStartOnce) {
    store->setString("playmusic", "Shooting Star");
    store->setString("difficulty", "easy");
    GameServer::SetBaseAddress(kNoServer);
    perform(1200);
    ASSERT_EQ(store->outgoing().size(), 1u);
    const std::string userId = store->getString("userid");

    RankingServerProcess real(BEATPURSE_SERVER_BIN, std::string(BEATPURSE_SOURCE_DIR) + "/assets");
    GameServer::SetBaseAddress(real.address());
    restart();
    // The real server offers no list of requests to wait for, so the loop watches the save
    // instead. An empty outgoing list alone doesn't prove the record was stored, which is why the
    // ranking is asked next.
    for (int i = 0; i < 3000 && !store->outgoing().empty(); ++i) frame();
    EXPECT_TRUE(store->outgoing().empty());
    EXPECT_EQ(StoredPlays(real, userId), "1");

    restart();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(StoredPlays(real, userId), "1") << "a third start sends nothing";
}
#endif

}  // namespace
