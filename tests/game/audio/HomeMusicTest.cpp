// The home screen's music choice and the climax loop of a tapped song.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "game/audio/HomeBgmManager.h"
#include "game/settings/LanguageManager.h"
#include "game/state/StoreKeys.h"
#include "platform/device/Random.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "support/ContentRoot.h"

namespace soundtest {
namespace {

namespace SystemConst = Common::SystemConst;

// Choices are stored as numbers: 0 is random, 1 and 2 are the clips in the order of homeBgmName.
class HomeMusic : public SoundTest {
protected:
    // The SoundTest constructor has already made the assets folder and set it as the resource
    // root, so the captions are in place before a test opens the home screen.
    HomeMusic() { copyCaptions(); }
    // A stored choice must be set before this call for the first music to follow it, and the
    // language is set before the build so that the first caption is drawn in it. The closing frame
    // lets the manager start its music.
    void openHome() {
        sm = &launch();
        CommonManager::Instance()->Language = Language::LanguageConst::JAPAN;
        engine->build([&] {
            auto& root = bp::Object::create("HomeBgm");
            home = &root.add<HomeBgmManager>();
            home->homeBgmName = {music(120, "Beside_inst"), music(120, "MorinoParty")};
            auto& label = bp::Object::create("label", &root);
            name = &label.add<bp::Image>();
            home->homeBGMNameText = name;
            hooks = &root.add<HomeBGM>();
            hooks->HomeBgmManager = home;
        });
        step();
    }
    // The game's own caption pictures of the choices, beside the effects.
    void copyCaptions() {
        bp::registerPictureDecoders();
        for (const char* folder : {"Japan", "English"})
            for (const char* caption : {"homeMusicRandom", "songBeside", "songMorinoParty"}) {
                const auto to = assets.path() / "TextImage" / folder;
                std::filesystem::create_directories(to);
                // Without options copy_file throws if the target exists, so this needs an assets
                // folder that starts without captions.
                std::filesystem::copy_file(kGameAssets / "TextImage" / folder / (std::string(caption) + ".png"),
                                           to / (std::string(caption) + ".png"));
            }
    }
    // The caption shown, as its language folder and name ("TextImage/Japan/songBeside").
    std::string shown() const { return name->sprite ? name->sprite->resourcePath() : ""; }
    std::string playing() const { return sm->bgmSpeaker->clip() ? sm->bgmSpeaker->clip()->name() : ""; }

    SoundManager* sm = nullptr;
    HomeBgmManager* home = nullptr;
    HomeBGM* hooks = nullptr;
    bp::Image* name = nullptr;
};

// Either clip may be drawn, but the caption names the random mode and not the clip picked.
TEST_F(HomeMusic, WithoutAStoredChoiceARandomClipLoopsAndTheTextSaysSo) {
    bp::Random::seed(3);
    openHome();
    EXPECT_TRUE(home->isRunningHomeBGM);
    EXPECT_TRUE(playing() == "Beside_inst" || playing() == "MorinoParty") << playing();
    EXPECT_TRUE(sm->bgmSpeaker->loop());
    EXPECT_EQ(shown(), "TextImage/Japan/homeMusicRandom");
}

TEST_F(HomeMusic, TheButtonStepsThroughTheClipsAndBackToRandom) {
    openHome();
    struct Step {
        int stored;
        const char* clip;  // nullptr: either
        const char* caption;
    };
    for (const Step& s : {Step{1, "Beside_inst", "songBeside"}, Step{2, "MorinoParty", "songMorinoParty"},
                          Step{0, nullptr, "homeMusicRandom"}, Step{1, "Beside_inst", "songBeside"}}) {
        home->TapHomeBGMChange();
        EXPECT_EQ(store->getInt(SystemConst::SELECT_BGM), s.stored);
        if (s.clip) {
            EXPECT_EQ(playing(), s.clip);
        }
        EXPECT_EQ(shown(), std::string("TextImage/Japan/") + s.caption);
        EXPECT_TRUE(sm->bgmSpeaker->isPlaying());
        EXPECT_EQ(sm->GetBgmTime(), 0.0f) << "each press restarts the music";
        // Ten frames move the music on, so a position of zero after the next press can only come
        // from a restart.
        step(10);
    }
}

TEST_F(HomeMusic, TheChoiceIsNamedInThePlayersLanguage) {
    openHome();
    CommonManager::Instance()->Language = Language::LanguageConst::ENGLISH;
    // Two presses go from random to choice 1 and then 2; the language changed after opening is
    // picked up by the press.
    home->TapHomeBGMChange();
    home->TapHomeBGMChange();
    EXPECT_EQ(shown(), "TextImage/English/songMorinoParty");
    const auto english = name->sprite;
    const auto japanese = bp::Resources::load<bp::Sprite>("TextImage/Japan/songMorinoParty");
    ASSERT_NE(japanese, nullptr);
    // The paths alone would also match if both folders held the same picture, so the pixels are
    // compared.
    EXPECT_NE(english->texture().pixels(), japanese->texture().pixels())
        << "the English title is drawn, not the Japanese one";
    home->TapHomeBGMChange();
    EXPECT_EQ(shown(), "TextImage/English/homeMusicRandom");
}

TEST_F(HomeMusic, AStoredChoiceBeyondTheClipsPlaysAtRandom) {
    // Only 1 and 2 name clips, so 5 must fall back to random rather than be used as an index.
    store->setInt(SystemConst::SELECT_BGM, 5);
    openHome();
    EXPECT_TRUE(sm->bgmSpeaker->isPlaying());
    EXPECT_EQ(shown(), "TextImage/Japan/homeMusicRandom");
}

TEST_F(HomeMusic, AStoredChoiceOutsideTheClipsCountsAsRandomForTheButton) {
    openHome();
    // 3 is the first number past the two clips and -2 lies below random. Each is written after
    // opening, so the press has to read the store afresh.
    for (int stored : {3, 5, -2}) {
        SCOPED_TRACE(stored);
        store->setInt(SystemConst::SELECT_BGM, stored);
        home->TapHomeBGMChange();
        EXPECT_EQ(store->getInt(SystemConst::SELECT_BGM), 1) << "the press after random is the first clip";
        EXPECT_EQ(playing(), "Beside_inst");
        EXPECT_EQ(shown(), "TextImage/Japan/songBeside");
    }
}

TEST_F(HomeMusic, ASongTapReplacesTheHomeMusicUntilTheLoopIsStopped) {
    openHome();
    home->LoopBgmClimax(music(90, "song3"), 60.0f, 75.0f);
    EXPECT_FALSE(home->isRunningHomeBGM);
    EXPECT_EQ(playing(), "song3");
    EXPECT_FLOAT_EQ(sm->GetBgmTime(), 60.0f);

    home->LoopBgmClimax(music(90, "song4"), 30.0f, 45.0f);
    EXPECT_EQ(playing(), "song4");
    step(2);
    EXPECT_TRUE(home->LoopBgmClimaxTaskTemp.running());

    home->StopLoopBgm();
    EXPECT_FALSE(sm->bgmSpeaker->isPlaying());
    step(2);
    EXPECT_TRUE(home->LoopBgmClimaxTaskTemp.done());
}

TEST_F(HomeMusic, StopLoopLeavesTheHomeMusicPlaying) {
    openHome();
    // No climax loop is running, so neither call may touch the home music, which plays on the same
    // speaker a loop would use.
    home->StopLoopBgm();
    hooks->SwitchPlayScene();
    EXPECT_TRUE(sm->bgmSpeaker->isPlaying());
}

TEST_F(HomeMusic, SwitchingToTheHomeViewEndsTheLoopAndStartsTheStoredChoiceOnce) {
    store->setInt(SystemConst::SELECT_BGM, 2);
    openHome();
    home->LoopBgmClimax(music(90, "song3"), 60.0f, 75.0f);
    step(30);
    hooks->SwitchHomeView();
    EXPECT_EQ(playing(), "MorinoParty");
    EXPECT_TRUE(home->isRunningHomeBGM);
    // Half a second gives a loop task that survived the switch time to act on the shared speaker.
    step(30);
    EXPECT_EQ(playing(), "MorinoParty") << "the stopped loop does not come back";
    const float position = sm->GetBgmTime();
    // No frame passes between the two readings, so a changed position would mean the music was
    // restarted.
    hooks->SwitchHomeView();
    EXPECT_EQ(sm->GetBgmTime(), position) << "a second switch changes nothing";
}

}  // namespace
}  // namespace soundtest
