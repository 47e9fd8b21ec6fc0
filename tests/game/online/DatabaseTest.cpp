/*
 * The upload of a play record is checked from the stored settings to the form the server receives.
 * The fixture joins a settings store, an engine, an HTTP client and a local RecordServer; a test
 * stores values, then either posts them and reads the server's records or builds the form alone
 * with Database::RecordForm. The server address is static in GameServer, so it is set before a
 * post and cleared afterwards. Posting needs running frames, which is why the waits step the
 * engine while they poll.
 */
#include "game/online/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "game/online/GameServer.h"
#include "game/online/RecordServer.h"
#include "game/state/CommonManager.h"
#include "game/state/StoredChoice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    // The settings are attached before the components are added, and the closing frame lets those
    // start. When a test body begins, the store already holds a userid, which the tests read
    // without posting first.
    DatabaseTest() {
        engine.setSettings(&store);
        GameServer::SetBaseAddress(server.address());
        cm = &bp::Object::create("CommonManager").add<CommonManager>();
        db = &bp::Object::create("Controller").add<Database>();
        engine.frame(1.0f / 60);
    }
    ~DatabaseTest() override { GameServer::SetBaseAddress({}); }

    // Runs frames until the posting task ends; the transfer runs in the background.
    void postAndWait() {
        auto task = db->startTask(db->post_data());
        // Each poll runs one frame, because the task moves on only while the engine runs; waiting
        // without frames would never see it done.
        WaitUntil([&] {
            engine.frame(1.0f / 60);
            return task.done();
        });
        ASSERT_TRUE(task.done());
    }

    // Members are destroyed in reverse order: the client goes before the engine it refers to, the
    // engine before the store it was given, and the store before the folder with its file. Keep
    // that order when adding members.
    TempFolder dir;
    bp::SettingsStore store{dir / "settings.db"};
    bp::Engine engine;
    bp::HttpClient http{engine};
    RecordServer server;
    CommonManager* cm = nullptr;
    Database* db = nullptr;
};

TEST_F(DatabaseTest, PostsTheTwentyTwoFieldsInOrderWithTheirStoredValues) {
    store.setString("playmusic", "Beside");
    store.setString("difficulty", "hard");
    store.setInt("score", 999);
    // This second write to the key is the one that is sent, with its fraction cut off: 41234.8
    // goes out as 41234, and the 999 must not appear.
    store.setFloat("score", 41234.8f);
    store.setInt("numberofsuccesses", 120);
    store.setInt("numberoffailures", 7);
    store.setInt("numberofavoidances", 30);
    store.setInt("costumesused", 3);
    store.setInt("bonusstageresult", 0);
    store.setInt("totalplaystage", 12);
    store.setInt("PurchasedCloth", 9);
    store.setInt("PurchasedHouse", 5);
    store.setInt("Money", 123456);
    store.setInt("Language", 1);
    // A selected house is stored as a single bit and sent as that bit's position: 4 is 1 << 2 and
    // goes out as 2, just as 256 goes out as 8 in the range test.
    store.setInt("SelectedHouse", 4);
    store.setString("username", "こけし ちゃん&co");
    store.setInt("selectIcon", 6);
    // Whole seconds count: 65.9 becomes 00:01:05.
    cm->tm = 65.9f;

    postAndWait();

    auto records = server.records();
    ASSERT_EQ(records.size(), 1u);
    // Order matters as well as content; the play time test reads its field by index 17. The test
    // never sets userid, firstlogin and lastlogin, so their expected values are read back from the
    // store. The names, langeuagesetting included, are compared letter by letter.
    const RecordServer::Fields expected{
        {"userid", store.getString("userid")},
        {"playmusic", "Beside"},
        {"difficulty", "hard"},
        {"score", "41234"},
        {"numberofsuccesses", "120"},
        {"numberoffailures", "7"},
        {"numberofavoidances", "30"},
        {"costumesused", "3"},
        {"bonusstageresult", "0"},
        {"firstlogin", store.getString("firstlogin")},
        {"totalplaystage", "12"},
        {"costumeinformation", "9"},
        {"backgroundinformation", "5"},
        {"money", "123456"},
        {"langeuagesetting", "1"},
        {"backgroundsetting", "2"},
        {"lastlogin", store.getString("lastlogin")},
        {"totalplaytime", "00:01:05"},
        {"terminalmodel", bp::deviceModel()},
        {"terminalOS", bp::operatingSystem()},
        {"userName", "こけし ちゃん&co"},
        {"icon", "6"},
    };
    EXPECT_EQ(records[0].fields, expected);
    EXPECT_EQ(store.getString("userid").size(), 10u);
    // The raw body shows the encoding that the decoded fields hide: UTF-8 bytes are
    // percent-encoded, a space becomes %20 and not a plus sign, and the & becomes %26 so that it
    // cannot end the field early.
    EXPECT_NE(records[0].body.find("userName=%E3%81%93%E3%81%91%E3%81%97%20%E3%81%A1%E3%82%83%E3%82%93%26co"),
              std::string::npos);
    EXPECT_LT(cm->tm, 1.0f);  // counts again from the upload
}

TEST_F(DatabaseTest, ValuesOutOfTheirRangeAreSentAsTheServerTakesThem) {
    struct Case {
        const char* key;
        std::int64_t stored;
        const char* field;
        const char* sent;
        // Whether building the form logs a message with the quoted key, which is expected just
        // where the stored value is replaced.
        bool logged;
    };
    // A choice out of range falls back to 0, while an amount moves to the nearest limit: Money
    // 3,000,000,000 is sent as 2,000,000,000 and -5 as 0. A refused set becomes 1, its lowest bit
    // alone. House set 6, binary 110, is refused because that bit is missing, whereas 5, binary
    // 101, is sent unchanged in the posting test.
    const Case cases[] = {
        {"selectIcon", 11, "icon", "11", false},
        {"selectIcon", 999, "icon", "0", true},
        {"selectIcon", -3, "icon", "0", true},
        {"costumesused", 10, "costumesused", "10", false},
        {"costumesused", 11, "costumesused", "0", true},
        {"Language", 2, "langeuagesetting", "2", false},
        {"Language", 99, "langeuagesetting", "0", true},
        {"SelectedHouse", 256, "backgroundsetting", "8", false},
        {"SelectedHouse", 99, "backgroundsetting", "0", true},
        // Amounts and counts: the nearest value the server takes.
        {"Money", 2'000'000'000, "money", "2000000000", false},
        {"Money", 3'000'000'000, "money", "2000000000", true},
        {"Money", -5, "money", "0", true},
        {"score", std::int64_t{1} << 40, "score", "2147483647", true},
        {"numberoffailures", -1, "numberoffailures", "0", true},
        {"bonusstageresult", 9'000'000, "bonusstageresult", "5900000", true},
        {"totalplaystage", INT64_MAX, "totalplaystage", "2147483647", true},
        // Sets of owned outfits and houses: the first one alone.
        {"PurchasedCloth", 2047, "costumeinformation", "2047", false},
        {"PurchasedCloth", 4096, "costumeinformation", "1", true},
        {"PurchasedHouse", 1023, "backgroundinformation", "1023", false},
        {"PurchasedHouse", -1, "backgroundinformation", "1", true},
        {"PurchasedHouse", 6, "backgroundinformation", "1", true},
    };
    for (const auto& c : cases) {
        store.setInt(c.key, c.stored);
        bp::Log::startCapture();
        const auto form = Database::RecordForm();
        const auto field = std::find_if(form.begin(), form.end(), [&](const auto& f) { return f.first == c.field; });
        ASSERT_NE(field, form.end()) << c.field;
        EXPECT_EQ(field->second, c.sent) << c.key << " " << c.stored;
        // Values from earlier rows stay in the store and may be logged again, so the search is for
        // this row's own key, quotes included.
        const std::string quotedKey = std::string("\"").append(c.key).append("\"");
        EXPECT_EQ(bp::Log::contains(quotedKey), c.logged) << c.key << " " << c.stored;
    }
}

TEST_F(DatabaseTest, ANameTheRuleRefusesIsSentAsTheDefaultName) {
    // Three kinds of refusal: a control character (U+0085 in UTF-8), a name of 33 characters, and
    // a byte that is not valid UTF-8. The first literal is split because the b would otherwise be
    // read as another digit of the hex escape.
    for (const std::string& stored : {std::string("a\xC2\x85"
                                                  "b"),
                                      std::string(33, 'x'), std::string("\xFF")}) {
        store.setString("username", stored);
        const auto form = Database::RecordForm();
        const auto field = std::find_if(form.begin(), form.end(), [](const auto& f) { return f.first == "userName"; });
        ASSERT_NE(field, form.end());
        EXPECT_EQ(field->second, "こけし") << testing::PrintToString(stored);
    }
}

TEST(StoredChoiceIcons, TheIconCountIsTheNumberOfIconsTheContentShips) {
    const auto folder = std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets" / "Ranking" / "Icon";
    // Counts each direct entry of the folder, so a stray file or subfolder changes the number too.
    const auto files =
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    EXPECT_EQ(files, StoredChoice::IconCount);
}

TEST_F(DatabaseTest, TotalPlayTimeKeepsCountingPastADay) {
    struct Case {
        const char* stored;
        float tm;
        const char* expected;
    };
    // The seconds since the last upload are added to the stored total, and hours do not wrap at
    // 24: 23:59:50 plus 15 gives 24:00:05. Half a second adds nothing, hours may grow to three
    // digits, and text that is no time counts as zero.
    const Case cases[] = {
        {"23:59:50", 15.0f, "24:00:05"},
        {"25:00:05", 0.5f, "25:00:05"},
        {"99:59:59", 1.0f, "100:00:00"},
        {"not a time", 3.0f, "00:00:03"},
    };
    for (const auto& c : cases) {
        store.setString("totalplaytime", c.stored);
        // Set again on every pass, because each upload restarts this counter.
        cm->tm = c.tm;
        postAndWait();
        EXPECT_EQ(store.getString("totalplaytime"), c.expected) << c.stored;
        EXPECT_EQ(server.records().back().fields[17].second, c.expected);
    }
}

TEST_F(DatabaseTest, CreatesTheUserIdOnceFromTheAlphabet) {
    const std::string id = store.getString("userid");
    ASSERT_EQ(id.size(), 10u);
    for (char c : id) EXPECT_NE(Database::Alphabet.find(c), std::string_view::npos) << c;
    // A second Database starts on the same store and has to keep the id it finds there.
    bp::Object::create("Bonus").add<Database>();
    engine.frame(1.0f / 60);
    EXPECT_EQ(store.getString("userid"), id);
}

TEST(DatabaseRandomString, DrawsEveryCharacterOfTheAlphabet) {
    std::string seen;
    // Draws are random, so the distinct characters are gathered over up to 40 strings of 50, at
    // most 2000 characters, stopping early once the whole alphabet has turned up.
    for (int i = 0; i < 40 && seen.size() < Database::Alphabet.size(); ++i)
        for (char c : Database::CreateRandomString(50))
            if (seen.find(c) == std::string::npos) seen += c;
    EXPECT_EQ(seen.size(), Database::Alphabet.size());
}

TEST(DatabaseErrorStatus, AnErrorStatusEndsThePostLikeASuccess) {
    TempFolder dir;
    bp::SettingsStore store(dir / "settings.db");
    bp::Engine engine;
    engine.setSettings(&store);
    bp::HttpClient http(engine);
    // Answers with status 500. The task must still end, and the single record at the end shows
    // that the post was not repeated.
    RecordServer failing(500);
    GameServer::SetBaseAddress(failing.address());
    auto& db = bp::Object::create("Controller").add<Database>();
    engine.frame(1.0f / 60);
    auto task = db.startTask(db.post_data());
    WaitUntil([&] {
        engine.frame(1.0f / 60);
        return task.done();
    });
    GameServer::SetBaseAddress({});
    EXPECT_TRUE(task.done());
    EXPECT_EQ(failing.records().size(), 1u);
}

}  // namespace
