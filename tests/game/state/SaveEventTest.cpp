// What a game event leaves in the save: everything or, when the disk refuses
// a write, nothing, with the game state read back and the player told; a
// performance left pending is paid at the next start; stored values out of
// their range are read within it.
#include <cstdint>
#include <string>

#include "game/play/PendingPerformance.h"
#include "game/state/CommonManager.h"
#include "game/state/MoneyScript.h"
#include "game/state/SaveEvent.h"
#include "game/state/SaveTrouble.h"
#include "game/support/GameFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedEnv.h"

namespace {

using bp::Object;

class SaveEventTest : public gametest::GameTest {
protected:
    // The object belongs to the engine. After relaunch() the tests call this again and use the new
    // reference, not the old one.
    CommonManager& launch() {
        CommonManager* made = nullptr;
        engine->build([&] { made = &Object::create("CommonManager").add<CommonManager>(); });
        return *made;
    }
    // Fixes the device language, so the language picked at the first launch does not depend on the
    // machine running the test.
    ScopedEnv lcAll{"LC_ALL", "en_US.UTF-8"};
};

TEST_F(SaveEventTest, AWriteTheDiskRefusesDropsTheWholeEventAndTellsThePlayer) {
    auto& cm = launch();
    // Settles what the launch wrote before the limit starts, so that only the event itself runs
    // into it.
    store->checkpoint();
    bp::Log::startCapture();
    bool kept = true;
    {
        // The money alone would be a small write; the 64 KB record is what breaks the 16 KB limit.
        // The event has to take back the money too, although that step came first. The limit ends
        // with this block, before the checks and the second try.
        FileSizeLimit limit(16 * 1024);
        kept = SaveEvent::Run("a test purchase", [&] {
            MoneyScript::AddTo(cm, 5000);
            store->addOutgoing(std::string(64 * 1024, 'r'));  // more than the disk takes
        });
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(store->getInt("Money"), 1000);
    EXPECT_EQ(cm.MoneyNum, 1000) << "the game state is read back as the save holds it";
    EXPECT_TRUE(store->outgoing().empty());
    EXPECT_TRUE(bp::Log::contains("progress cannot be saved: a test purchase was not kept"));

    Object* banner = engine->find(std::string(SaveTrouble::ObjectName));
    ASSERT_NE(banner, nullptr);
    const bp::Text* message = nullptr;
    // The text lies two levels below the banner. Only a line that is active counts, so a banner
    // that exists but is hidden leaves the pointer null and fails the check.
    for (const auto& part : banner->children())
        for (const auto& line : part->children())
            if (line->activeInHierarchy()) message = line->get<bp::Text>();
    ASSERT_NE(message, nullptr) << "the banner is shown";
    EXPECT_EQ(message->text(), SaveTrouble::Message(SaveTrouble::Kind::CannotSave, cm.Language));

    // The same purchase now goes through and starts from the restored 1000, giving 6000. Had the
    // failed one left anything behind, it would show here as 11000.
    EXPECT_TRUE(SaveEvent::Run("the same once there is room", [&] { MoneyScript::AddTo(cm, 5000); }));
    EXPECT_EQ(store->getInt("Money"), 6000);
}

TEST_F(SaveEventTest, APerformanceLeftPendingIsPaidAtTheNextStartWithItsRecordOwed) {
    launch();
    store->setString("userid", "pending001");
    store->setString("playmusic", "ShootingStar");
    store->setInt("EasyClear", 1);
    // The pay is stored but not added to the money, as if the game had ended in between. The
    // following launch has to finish the job.
    PendingPerformance::Keep(2345);
    relaunch();

    auto& cm = launch();
    EXPECT_EQ(cm.MoneyNum, 1000 + 2345);
    EXPECT_EQ(store->getInt("Money"), 1000 + 2345);
    EXPECT_EQ(store->getInt("bonusstageresult"), 0);
    EXPECT_FALSE(PendingPerformance::Waiting());
    const auto owed = store->outgoing();
    ASSERT_EQ(owed.size(), 1u);
    // The record holds 3345, which is 1000 + 2345, and a bonus of 0, so it describes the save
    // after the payment and not before it.
    EXPECT_NE(owed[0].body.find("money=3345"), std::string::npos) << owed[0].body;
    EXPECT_NE(owed[0].body.find("bonusstageresult=0"), std::string::npos) << owed[0].body;

    // A further start finds nothing waiting: the money stays the same and no second record is
    // added.
    relaunch();
    launch();
    EXPECT_EQ(store->getInt("Money"), 3345) << "paid once";
    EXPECT_EQ(store->outgoing().size(), 1u);
}

TEST_F(SaveEventTest, StoredValuesAreReadWithinTheirKeysRanges) {
    using Field = std::int64_t (*)(const CommonManager&);
    // Lambdas without captures fit the plain function pointer type. The result is widened to 64
    // bits so it can be compared with stored values that do not fit an int.
    const Field money = [](const CommonManager& cm) -> std::int64_t { return cm.MoneyNum; };
    const Field outfits = [](const CommonManager& cm) -> std::int64_t { return cm.ClothPurchasedFlag; };
    const Field houses = [](const CommonManager& cm) -> std::int64_t { return cm.HousePurchasedFlag; };
    const Field easy = [](const CommonManager& cm) -> std::int64_t { return cm.EasyClearFlag; };
    const Field hard = [](const CommonManager& cm) -> std::int64_t { return cm.HardClearFlag; };
    launch();
    // Money is brought to the nearest end of 0 to 2,000,000,000, while a flag value out of range
    // falls back to its default: 4096 outfits read as 1, not as the highest value. Outfits 5 (1 +
    // 4) pass, but 2 lacks bit 1 for the first outfit and reads as 1.
    const struct {
        const char* key;
        std::int64_t stored;
        Field field;
        std::int64_t read;  // as the game state holds it
    } cases[] = {
        {"Money", 3'000'000'000, money, 2'000'000'000},
        {"Money", INT64_MAX, money, 2'000'000'000},
        {"Money", -1, money, 0},
        {"Money", 1'999'999'999, money, 1'999'999'999},
        {"PurchasedCloth", 5, outfits, 5},
        {"PurchasedCloth", 4096, outfits, 1},
        {"PurchasedCloth", 2, outfits, 1},  // without the first outfit
        {"PurchasedHouse", -7, houses, 1},
        {"EasyClear", 1023, easy, 1023},
        {"EasyClear", 1 << 20, easy, 0},
        {"HardClear", -1, hard, 0},
    };
    for (const auto& c : cases) {
        store->setInt(c.key, c.stored);
        relaunch();
        bp::Log::startCapture();
        const auto& cm = launch();
        EXPECT_EQ(c.field(cm), c.read) << c.key << " " << c.stored;
        const std::string logged = std::string("\"") + c.key + "\" holds " + std::to_string(c.stored);
        // A line is logged exactly when the value had to be changed, so good values must stay
        // silent.
        EXPECT_EQ(bp::Log::contains(logged), c.read != c.stored) << c.key << " " << c.stored;
        // Puts a good value back, since a bad one left in the save would be met again by every
        // later case.
        store->setInt(c.key, c.read);
    }
    for (const char* volume : {"BGM", "SE"}) {
        store->setFloat(volume, 7.5f);
        relaunch();
        auto& cm = launch();
        EXPECT_EQ(std::string(volume) == "BGM" ? cm.bgmVoloume : cm.seVoloume, 1.0f) << volume;
    }
}

}  // namespace
