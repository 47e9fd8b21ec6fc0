// First launch, later launches and the counters of the game-state object.
#include <set>
#include <string>

#include "game/state/CommonManager.h"
#include "game/state/OffScreen.h"
#include "game/support/GameFixture.h"
#include "platform/core/Log.h"
#include "support/ScopedEnv.h"

namespace {

using bp::Object;

class CommonManagerTest : public gametest::GameTest {
protected:
    // Each call makes a new CommonManager in the running engine. What the tests put in the store
    // beforehand decides whether it acts as a first or a later launch.
    CommonManager& launch() {
        CommonManager* made = nullptr;
        engine->build([&] { made = &Object::create("CommonManager").add<CommonManager>(); });
        return *made;
    }
    // A set allows one comparison that catches both missing and unexpected keys, whatever order
    // the store returns them in.
    std::set<std::string> storedKeys() const {
        std::set<std::string> keys;
        for (const auto& e : store->entries()) keys.insert(e.key);
        return keys;
    }
    // Japanese is language 0, which the first-launch test expects. Tests that need another device
    // language set their own value over this one.
    ScopedEnv lcAll{"LC_ALL", "ja_JP.UTF-8"};
};

TEST_F(CommonManagerTest, FirstLaunchWritesExactlyTheInitialState) {
    auto& cm = launch();
    // The match is exact, so a key newly written at the first launch has to be added here as well.
    // Counters such as "totalplaystage" are absent because they appear only once they are used.
    const std::set<std::string> expected{"Init",           "Language",      "firstlogin", "lastlogin", "PurchasedCloth",
                                         "PurchasedHouse", "SelectedHouse", "Money",      "BGM",       "SE",
                                         "EasyClear",      "NormalClear",   "HardClear",  "username",  "selectIcon"};
    EXPECT_EQ(storedKeys(), expected);
    EXPECT_EQ(store->getInt("Init"), 1);
    EXPECT_EQ(store->getInt("Language"), 0);
    EXPECT_EQ(store->getString("firstlogin"), store->getString("lastlogin"));
    // Four digits, five groups of two and five separators make 19 characters.
    EXPECT_EQ(store->getString("firstlogin").size(), 19u) << "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(store->getInt("Money"), 1000);
    EXPECT_EQ(store->getFloat("BGM"), 1.0f);
    EXPECT_EQ(store->getString("username"), "こけし");
    EXPECT_EQ(cm.MoneyNum, 1000);
    EXPECT_EQ(cm.ClothPurchasedFlag, ClothFlag::ClothPurchased::idol);
    EXPECT_EQ(cm.HouseSelectedFlag, 1);
    EXPECT_EQ(cm.BeforeSceneName, "Title");
}

struct LanguageCase {
    const char* locale;
    int expected;
};

class DeviceLanguage : public gametest::GameTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(DeviceLanguage, ChoosesTheFirstLaunchLanguage) {
    // Set before the object is created, because the language is picked while it starts on an empty
    // save.
    ScopedEnv lcAll("LC_ALL", GetParam().locale);
    engine->build([] { Object::create("CommonManager").add<CommonManager>(); });
    EXPECT_EQ(store->getInt("Language"), GetParam().expected) << GetParam().locale;
}

// Chinese needs its region: zh_CN gives 2 and zh_TW gives 3, but a bare "zh" falls back to English
// (1), as does a language the game does not have, such as Korean.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceLanguage,
                         ::testing::Values(LanguageCase{"ja_JP.UTF-8", 0}, LanguageCase{"en_US.UTF-8", 1},
                                           LanguageCase{"zh_CN.UTF-8", 2}, LanguageCase{"zh_TW.UTF-8", 3},
                                           LanguageCase{"ko_KR.UTF-8", 1}, LanguageCase{"zh", 1}));

TEST_F(CommonManagerTest, ALaterLaunchLoadsTheStateAndChangesOnlyTheLastLogin) {
    // Any 1 found here later would mean that the first-launch code had run, since that is the
    // value it writes. The comparison below requires the 2 to stay.
    store->setInt("Init", 2);
    store->setInt("Language", 3);
    store->setInt("Money", 4321);
    store->setInt("PurchasedCloth", 5);
    store->setInt("SelectedHouse", 8);
    store->setInt("NormalClear", 1023);
    store->setFloat("SE", 0.25f);
    store->setString("lastlogin", "2000-01-01 00:00:00");
    // Taken after all the values are set and before the launch. The two lists are compared place
    // by place, so their sizes are checked first: an added or lost key would shift every later
    // entry.
    auto before = store->entries();
    auto& cm = launch();
    auto after = store->entries();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].key == "lastlogin") EXPECT_NE(after[i].value, before[i].value);
        else EXPECT_EQ(after[i].value, before[i].value) << before[i].key;
    }
    EXPECT_EQ(cm.Language, 3);
    EXPECT_EQ(cm.MoneyNum, 4321);
    EXPECT_EQ(cm.ClothPurchasedFlag, 5);
    EXPECT_EQ(cm.HouseSelectedFlag, 8);
    EXPECT_EQ(cm.NormalClearFlag, 1023);
    EXPECT_FLOAT_EQ(cm.seVoloume, 0.25f);
    // "BGM" was never stored. With "Init" present the launch does not fill in missing keys, so the
    // volume is 0 here and not the 1.0 of a first launch.
    EXPECT_FLOAT_EQ(cm.bgmVoloume, 0.0f) << "an absent volume reads as 0";
    EXPECT_EQ(cm.ClothNum, 0) << "the outfit worn is never restored";
}

TEST_F(CommonManagerTest, ASaveThatLostItsInitKeepsItsProgress) {
    // Everything is stored except "Init", which normally tells a first launch from a later one.
    // Its absence alone must not cause the progress to be overwritten with starting values.
    store->setInt("Money", 987654);
    // Three outfits as bits, 69 in total.
    store->setInt("PurchasedCloth", 1 + 4 + 64);
    store->setInt("PurchasedHouse", 3);
    store->setInt("SelectedHouse", 2);
    store->setInt("EasyClear", 1023);
    store->setInt("Language", 2);
    store->setFloat("BGM", 0.5f);
    store->setString("firstlogin", "2024-02-29 12:00:00");
    store->setString("username", "Mika");
    store->setInt("selectIcon", 4);
    bp::Log::startCapture();
    auto& cm = launch();
    EXPECT_TRUE(bp::Log::contains("no \"Init\""));
    EXPECT_EQ(store->getInt("Init"), 1);
    EXPECT_EQ(store->getInt("Money"), 987654);
    EXPECT_EQ(store->getInt("PurchasedCloth"), 69);
    EXPECT_EQ(store->getInt("EasyClear"), 1023);
    EXPECT_EQ(store->getString("firstlogin"), "2024-02-29 12:00:00");
    EXPECT_EQ(store->getString("username"), "Mika");
    EXPECT_EQ(store->getInt("selectIcon"), 4);
    // "NormalClear" and "SE" were not stored, so they get their first-launch values, 0 and 1.0,
    // while keys that were there are left alone.
    EXPECT_EQ(store->getInt("NormalClear"), 0) << "a missing value is still written";
    EXPECT_FLOAT_EQ(store->getFloat("SE"), 1.0f);
    EXPECT_EQ(cm.MoneyNum, 987654);
    EXPECT_EQ(cm.HousePurchasedFlag, 3);
    EXPECT_EQ(cm.HouseSelectedFlag, 2);
    EXPECT_EQ(cm.EasyClearFlag, 1023);
    EXPECT_EQ(cm.Language, 2);
    EXPECT_FLOAT_EQ(cm.bgmVoloume, 0.5f);
}

// A house must be one single bit up to 512. 99 is 64 + 32 + 2 + 1, so several bits; 0 has none;
// 1024 is one bit too far. The lowest int also has a single bit set, but it is negative, so it is
// refused as well.
struct OutOfRange {
    const char* key;
    int stored;
    int loaded;   // the field after the launch
    bool logged;  // a line names the key
};

class StoredIndexValues : public CommonManagerTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(StoredIndexValues, AValueOutOfItsRangeReadsAsItsDefaultAndIsLogged) {
    const OutOfRange& c = GetParam();
    // Replaces the Japanese setting of the fixture, so the fallback language is 1 and cannot be
    // confused with a value that was simply read as 0.
    ScopedEnv english{"LC_ALL", "en_US.UTF-8"};
    // Makes this a later launch, which reads the stored values.
    store->setInt("Init", 1);
    store->setInt(c.key, c.stored);
    bp::Log::startCapture();
    auto& cm = launch();
    // The key decides which field is looked at; everything other than "Language" is read as the
    // selected house, so a case with a third key needs a change here.
    const int loaded = std::string(c.key) == "Language" ? int(cm.Language) : int(cm.HouseSelectedFlag);
    EXPECT_EQ(loaded, c.loaded);
    EXPECT_EQ(bp::Log::contains("\"" + std::string(c.key) + "\" holds " + std::to_string(c.stored)), c.logged);
    // The default is used in memory only. Writing it back would lose the stored value for good.
    EXPECT_EQ(store->getInt(c.key), c.stored) << "the save itself is left as it is";
}

// The device speaks English (1); the first house is bit 1.
INSTANTIATE_TEST_SUITE_P(Cases, StoredIndexValues,
                         ::testing::Values(OutOfRange{"Language", 3, 3, false}, OutOfRange{"Language", 0, 0, false},
                                           OutOfRange{"Language", 99, 1, true}, OutOfRange{"Language", -1, 1, true},
                                           OutOfRange{"SelectedHouse", 512, 512, false},
                                           OutOfRange{"SelectedHouse", 99, 1, true},
                                           OutOfRange{"SelectedHouse", 1024, 1, true},
                                           OutOfRange{"SelectedHouse", 0, 1, true},
                                           OutOfRange{"SelectedHouse", -2147483647 - 1, 1, true}));

TEST_F(CommonManagerTest, ACopyArrivingWithANewSceneIsDestroyedAndTheFirstKeepsItsState) {
    // The new scene brings its own copies of both objects, as happens when a scene that contains
    // them is loaded again.
    engine->scenes().registerScene("Other", {{}, [](bp::Scene&) {
                                                 Object::create("CommonManager").add<CommonManager>();
                                                 Object::create("OffScreen").add<OffScreen>();
                                             }});
    engine->build([] { Object::create("OffScreen").add<OffScreen>(); });
    auto& first = launch();
    first.MoneyNum = 777;
    // A launch normally writes the current time here, so the marker reveals whether the copy ran
    // its set-up before it was destroyed.
    store->setString("lastlogin", "marker");
    engine->scenes().load("Other");
    // Gives the scene time to load and the copies time to be removed before they are counted.
    step(2);
    int managers = 0;
    // All loaded scenes are searched, because the surviving manager need not be in the scene that
    // was just loaded.
    for (bp::Scene* scene : engine->loadedScenes())
        for (const auto& root : scene->roots()) managers += root->get<CommonManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(CommonManager::Instance(), &first);
    EXPECT_EQ(first.MoneyNum, 777);
    EXPECT_EQ(store->getString("lastlogin"), "marker") << "the copy's set-up did not run";
    EXPECT_NE(engine->find("OffScreen"), nullptr);
}

// The counter has no entry after a first launch, so this also shows that counting starts from 0.
TEST_F(CommonManagerTest, PlayCountAddsOnePerCall) {
    auto& cm = launch();
    cm.PlayCount();
    cm.PlayCount();
    cm.PlayCount();
    EXPECT_EQ(store->getInt("totalplaystage"), 3);
}

TEST_F(CommonManagerTest, RunningTimeCountsEveryFrame) {
    auto& cm = launch();
    // 120 frames of 1/60 s make 2 s; the tolerance allows for rounding in the sum of many small
    // floats.
    step(120);
    EXPECT_NEAR(cm.tm, 2.0f, 1e-3);
}

TEST_F(CommonManagerTest, AMissingInstanceIsLogged) {
    bp::Log::startCapture();
    // No OffScreen was created in this test, so the call returns null and writes a log line
    // instead of making one.
    EXPECT_EQ(OffScreen::Instance(), nullptr);
    // The text is matched as it is logged, without a space after the name.
    EXPECT_TRUE(bp::Log::contains("OffScreenis nothing"));
}

}  // namespace
