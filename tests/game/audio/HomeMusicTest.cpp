// The home screen's music choice and the climax loop of a tapped song.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "game/audio/HomeBgmManager.h"
#include "game/state/StoreKeys.h"
#include "platform/device/Random.h"
#include "platform/ui/Text.h"

namespace soundtest {
namespace {

namespace SystemConst = Common::SystemConst;

class HomeMusic : public SoundTest {
protected:
    void openHome() {
        sm = &launch();
        engine->build([&] {
            auto& root = bp::Object::create("HomeBgm");
            home = &root.add<HomeBgmManager>();
            home->homeBgmName = {music(120, "morning_inst"), music(120, "evening")};
            auto& label = bp::Object::create("label", &root);
            text = &label.add<bp::Text>();
            home->homeBGMNameText = text;
            hooks = &root.add<HomeBGM>();
            hooks->HomeBgmManager = home;
        });
        step();
    }
    std::string playing() const { return sm->bgmSpeaker->clip() ? sm->bgmSpeaker->clip()->name() : ""; }

    SoundManager* sm = nullptr;
    HomeBgmManager* home = nullptr;
    HomeBGM* hooks = nullptr;
    bp::Text* text = nullptr;
};

TEST_F(HomeMusic, WithoutAStoredChoiceARandomClipLoopsAndTheTextSaysSo) {
    bp::Random::seed(3);
    openHome();
    EXPECT_TRUE(home->isRunningHomeBGM);
    EXPECT_TRUE(playing() == "morning_inst" || playing() == "evening") << playing();
    EXPECT_TRUE(sm->bgmSpeaker->loop());
    EXPECT_EQ(text->text(), "ランダム");
}

TEST_F(HomeMusic, TheButtonStepsThroughTheClipsAndBackToRandom) {
    openHome();
    struct Step {
        int stored;
        const char* clip;  // nullptr: either
        const char* shown;
    };
    for (const Step& s : {Step{1, "morning_inst", "morning"}, Step{2, "evening", "evening"}, Step{0, nullptr, "ランダム"},
                          Step{1, "morning_inst", "morning"}}) {
        home->TapHomeBGMChange();
        EXPECT_EQ(store->getInt(SystemConst::SELECT_BGM), s.stored);
        if (s.clip) {
            EXPECT_EQ(playing(), s.clip);
        }
        EXPECT_EQ(text->text(), s.shown);
        EXPECT_TRUE(sm->bgmSpeaker->isPlaying());
        EXPECT_EQ(sm->GetBgmTime(), 0.0f) << "each press restarts the music";
        step(10);
    }
}

TEST_F(HomeMusic, AStoredChoiceBeyondTheClipsPlaysAtRandom) {
    store->setInt(SystemConst::SELECT_BGM, 5);
    openHome();
    EXPECT_TRUE(sm->bgmSpeaker->isPlaying());
    EXPECT_EQ(text->text(), "ランダム");
}

TEST_F(HomeMusic, AStoredChoiceOutsideTheClipsCountsAsRandomForTheButton) {
    openHome();
    for (int stored : {3, 5, -2}) {
        SCOPED_TRACE(stored);
        store->setInt(SystemConst::SELECT_BGM, stored);
        home->TapHomeBGMChange();
        EXPECT_EQ(store->getInt(SystemConst::SELECT_BGM), 1) << "the press after random is the first clip";
        EXPECT_EQ(playing(), "morning_inst");
        EXPECT_EQ(text->text(), "morning");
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
    EXPECT_EQ(playing(), "evening");
    EXPECT_TRUE(home->isRunningHomeBGM);
    step(30);
    EXPECT_EQ(playing(), "evening") << "the stopped loop does not come back";
    const float position = sm->GetBgmTime();
    hooks->SwitchHomeView();
    EXPECT_EQ(sm->GetBgmTime(), position) << "a second switch changes nothing";
}

}  // namespace
}  // namespace soundtest
