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
    RecordOutboxTest() {
        GameServer::SetBaseAddress(server.address());
        start();
    }
    ~RecordOutboxTest() override { GameServer::SetBaseAddress({}); }

    void start() {
        http = std::make_unique<bp::HttpClient>(*engine);
        bp::Object::create("CommonManager").add<CommonManager>();
        step();
    }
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
        for (int i = 0; i < 3000 && !task.done(); ++i) frame();
        ASSERT_TRUE(task.done());
        bp::Object::destroy(db.object());
    }
    // Runs frames until the server has `count` records and their replies are dealt with.
    void awaitRecords(std::size_t count) {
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
        for (const auto& record : server.records()) scores.push_back(record.fields[3].second);
        return scores;
    }

    RecordServer server;
    std::unique_ptr<bp::HttpClient> http;
};

struct Replies {
    const char* name;
    std::vector<int> statuses;  // the server's answers in turn
    std::size_t sent;           // requests that reached the server
    bool kept;                  // still waiting in the save afterwards
    const char* logged;         // a fragment of the log, or nullptr
};

void PrintTo(const Replies& replies, std::ostream* out) { *out << replies.name; }

class RecordRepliesTest : public RecordOutboxTest, public ::testing::WithParamInterface<Replies> {};

TEST_P(RecordRepliesTest, ARecordIsKeptUntilTheServerTakesItOrRefusesItForGood) {
    const Replies& c = GetParam();
    server.replyInTurn(c.statuses);
    bp::Log::startCapture();
    perform(700);
    awaitRecords(c.sent);
    for (int i = 0; i < 120; ++i) frame();  // past a Retry-After of one second

    const auto records = server.records();
    ASSERT_EQ(records.size(), c.sent);
    for (const auto& record : records) EXPECT_EQ(record.body, records[0].body);
    EXPECT_EQ(records[0].fields.size(), 22u);
    EXPECT_EQ(store->outgoing().size(), c.kept ? 1u : 0u);
    if (c.logged) {
        EXPECT_TRUE(bp::Log::contains(c.logged)) << c.logged;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RecordRepliesTest,
    ::testing::Values(Replies{"Taken", {200}, 1, false, nullptr}, Replies{"Created", {201}, 1, false, nullptr},
                      Replies{"RefusedForGood", {400}, 1, false, "400: reason 400"},
                      Replies{"Forbidden", {403}, 1, false, "403: reason 403"},
                      Replies{"ServerError", {500}, 1, true, "status 500"},
                      Replies{"Unavailable", {503}, 1, true, "status 503"},
                      Replies{"BusyThenTaken", {429, 200}, 2, false, "status 429"},
                      Replies{"BusyTwiceThenTaken", {429, 429, 200}, 3, false, "status 429"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordOutboxTest, WithoutAConnectionRecordsWaitAndGoOldestFirstAfterTheNextPerformance) {
    GameServer::SetBaseAddress(kNoServer);
    perform(1);
    perform(2);
    EXPECT_EQ(store->outgoing().size(), 2u);
    EXPECT_TRUE(server.records().empty());

    GameServer::SetBaseAddress(server.address());
    perform(3);
    awaitRecords(3);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(store->outgoing().empty());
}

TEST_F(RecordOutboxTest, ABusyServerIsNotAskedAgainBeforeItsRetryAfter) {
    server.replyInTurn({429});
    perform(1);
    perform(2);  // within the second the server asked for
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1"}));
    awaitRecords(3);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_TRUE(store->outgoing().empty());
}

TEST_F(RecordOutboxTest, ARecordLeftOverIsSentAtTheNextStartAndOnlyOnce) {
    GameServer::SetBaseAddress(kNoServer);
    perform(5);
    restart();  // the server still down
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_EQ(store->outgoing().size(), 1u);

    GameServer::SetBaseAddress(server.address());
    restart();
    awaitRecords(1);
    EXPECT_EQ(scoresSent(), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(store->outgoing().empty());

    restart();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(server.records().size(), 1u);
}

TEST_F(RecordOutboxTest, ARecordWhosePerformanceScreenIsGoneStillArrives) {
    store->setInt("score", 9);
    auto& db = bp::Object::create("Controller").add<Database>();
    step();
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
    httplib::Client client("127.0.0.1", server.port());
    const auto reply = client.Post("/rhythm/GetRanking.php", "date=all&userId=" + userId,
                                   "application/x-www-form-urlencoded");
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
    for (int i = 0; i < 3000 && !store->outgoing().empty(); ++i) frame();
    EXPECT_TRUE(store->outgoing().empty());
    EXPECT_EQ(StoredPlays(real, userId), "1");

    restart();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(StoredPlays(real, userId), "1") << "a third start sends nothing";
}
#endif

}  // namespace
