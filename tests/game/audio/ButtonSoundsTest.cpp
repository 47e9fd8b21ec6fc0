// Button sounds, voices and the outfit voices of the home screen.
#include <gtest/gtest.h>

#include <map>

#include "SoundFixture.h"
#include "game/audio/ButtonSE.h"
#include "game/audio/HomeButtonSe.h"
#include "platform/device/Random.h"

namespace soundtest {
namespace {

using ClothFlag::ClothPurchased;
using Names = std::vector<std::string>;

// The three outfit buttons share one HomeButtonSeManager, so a tap on one counts as a new choice
// after another.
class ButtonSounds : public SoundTest {
protected:
    // Launching comes first because it creates the CommonManager and SoundManager used here. Only
    // idol and chef are marked as bought, which leaves pet as the outfit a tap must refuse.
    void SetUp() override {
        sm = &launch();
        engine->build([&] {
            button = &bp::Object::create("button").add<ButtonSE>();
            auto& outfits = bp::Object::create("outfits");
            shared = &outfits.add<HomeButtonSeManager>();
            idol = &outfitButton(outfits, ClothPurchased::idol);
            chef = &outfitButton(outfits, ClothPurchased::chef);
            pet = &outfitButton(outfits, ClothPurchased::pet);
        });
        step();
        CommonManager::Instance()->ClothPurchasedFlag =
            ClothPurchased::ConvertToEnum(ClothPurchased::idol | ClothPurchased::chef);
    }
    HomeButtonSe& outfitButton(bp::Object& parent, ClothPurchased::ClothPurchasedBit flag) {
        auto& b = bp::Object::create(ClothPurchased::ToString(flag), &parent).add<HomeButtonSe>();
        b.flag = flag;
        b.HomeButtonSeManager = shared;
        return b;
    }
    // Names come back in the order the effects were started. No test here steps a frame between a
    // click and this reading, so an effect is gone only if it was cut off, not because it ran out.
    Names effects() const { return sm->seSpeaker->oneShotsPlaying(); }

    SoundManager* sm = nullptr;
    ButtonSE* button = nullptr;
    HomeButtonSeManager* shared = nullptr;
    HomeButtonSe *idol = nullptr, *chef = nullptr, *pet = nullptr;
};

TEST_F(ButtonSounds, ClickPlaysOnlyTheClipLastSetAndStaysSilentWithout) {
    sm->StartSe("result");
    button->Click();
    EXPECT_EQ(effects(), Names{}) << "no clip: the running effect stops, nothing plays";

    button->SetSe(sm->seList.at("dream"));
    button->SetSe(sm->seList.at("best"));
    button->Click();
    EXPECT_EQ(effects(), (Names{"best"}));
}

TEST_F(ButtonSounds, StringSePlaysThePressOrPopupEffectOrANamedOne) {
    sm->StartSe("result");
    button->StringSE();
    EXPECT_EQ(effects(), (Names{"pushButton"}));
    button->popupDown = true;
    button->StringSE();
    EXPECT_EQ(effects(), (Names{"downPopup"}));
    button->StringSE("decision");
    EXPECT_EQ(effects(), Names{}) << "not among the effects: silence";
    button->StringSE("coin_02");
    EXPECT_EQ(effects(), (Names{"coin_02"}));
}

// The seed makes the draws repeatable. In 3000 tries each voice is expected 1000 times with a
// standard deviation of about 26, so the margin of 100 is nearly four deviations wide.
TEST_F(ButtonSounds, VoiceIsOneOfThreeEachAboutAThirdOfTheTime) {
    bp::Random::seed(11);
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        sm->StartSe("result");
        button->Voice();
        const Names now = effects();
        ASSERT_EQ(now.size(), 1u) << "the voice cuts off what played";
        ++counts[now.front()];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const char* voice : {"dream", "best", "money"}) EXPECT_NEAR(counts[voice], 1000, 100) << voice;
}

TEST_F(ButtonSounds, ABoughtOutfitSpeaksOncePerNewChoice) {
    idol->CostumeClick();
    EXPECT_EQ(effects(), (Names{"idol"}));
    EXPECT_EQ(shared->selectedFlag, ClothPurchased::idol);

    idol->CostumeClick();
    EXPECT_EQ(effects(), Names{}) << "the second tap only silences";

    // Choosing chef moves the shared selectedFlag away from idol, so the next tap on idol is a new
    // choice and speaks again.
    chef->CostumeClick();
    EXPECT_EQ(effects(), (Names{"chef"}));
    idol->CostumeClick();
    EXPECT_EQ(effects(), (Names{"idol"}));
}

TEST_F(ButtonSounds, AnOutfitNotBoughtLeavesTheRunningVoiceAlone) {
    idol->CostumeClick();
    pet->CostumeClick();
    EXPECT_EQ(effects(), (Names{"idol"}));
    EXPECT_EQ(shared->selectedFlag, ClothPurchased::idol);
    // The bought set is read into the button even when the tap is refused.
    EXPECT_EQ(pet->getflag, CommonManager::Instance()->ClothPurchasedFlag);
}

TEST_F(ButtonSounds, AFlagThatIsNoSingleOutfitPlaysNothing) {
    // Two bits together match neither outfit's own value, and the effect already running shows
    // that FlagCheck does not silence it either.
    idol->flag = ClothPurchased::ConvertToEnum(ClothPurchased::idol | ClothPurchased::chef);
    sm->StartSeNonStop("coin_02");
    idol->FlagCheck();
    EXPECT_EQ(effects(), (Names{"coin_02"}));
}

}  // namespace
}  // namespace soundtest
