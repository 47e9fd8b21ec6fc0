// The sound manager on the virtual device: set-up, survival, music, fades,
// effects by name and the climax loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "SoundFixture.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace soundtest {
namespace {

namespace SystemConst = Common::SystemConst;
using Names = std::vector<std::string>;

TEST_F(SoundTest, SetUpTakesTheStoredVolumesAndEveryEffectByName) {
    // The values are stored before launch because the manager takes its volumes while being set
    // up.
    store->setInt(SystemConst::Init, 1);
    store->setFloat(SystemConst::BGM, 0.4f);
    store->setFloat(SystemConst::SE, 0.7f);
    auto& sm = launch();

    EXPECT_EQ(sm.bgmVoloume, 0.4f);
    EXPECT_EQ(bgm(sm).volume(), 0.4f);
    EXPECT_EQ(se(sm).volume(), 0.7f);
    EXPECT_EQ(sm.bgmAudio->name, "BGMSpeaker");
    EXPECT_EQ(bp::Engine::current().find("BGMSpeaker")->get<bp::AudioSource>(), sm.bgmSpeaker.get());
    std::vector<std::string> names;
    // seList is walked in name order, hence the sorted list below rather than the order in the
    // fixture.
    for (const auto& [name, clip] : sm.seList) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"best", "chef", "coin_02", "downPopup", "dream", "idol", "money",
                                               "pushButton", "result"}));
}

TEST_F(SoundTest, TheFirstManagerSurvivesSceneChangesAndLaterCopiesGo) {
    // The next scene builds a second manager of its own, a copy that has to give way to the first.
    engine->scenes().registerScene("Next", {{}, [](bp::Scene&) { CreateSoundManagerObject(); }});
    auto& sm = launch();
    sm.StartBgm(music(30));
    step(30);
    const double before = sm.GetBgmTime();

    engine->scenes().load("Next");
    step(3);

    std::size_t managers = 0;
    for (bp::Scene* scene : engine->loadedScenes())
        for (const auto& root : scene->roots()) managers += root->getInChildren<SoundManager>().size();
    EXPECT_EQ(managers, 1u);
    EXPECT_EQ(SoundManager::Instance(), &sm);
    EXPECT_EQ(bp::Engine::current().find("SoundManager")->get<SoundManager>(), &sm);
    EXPECT_TRUE(bgm(sm).isPlaying()) << "music keeps playing across the change";
    EXPECT_GT(sm.GetBgmTime(), before);
}

TEST_F(SoundTest, MusicStartsLoopingOnceOrFromAPosition) {
    auto& sm = launch();
    auto song = music(2);
    sm.StartBgm(song);
    EXPECT_TRUE(bgm(sm).loop());
    EXPECT_EQ(bgm(sm).clip(), song);
    // The clip lasts 2 s, so 2.5 s of looping leaves the position at 0.5 s. The same 150 frames
    // further down outlast the clip when it plays only once.
    step(150);  // 2.5 s
    EXPECT_TRUE(bgm(sm).isPlaying());
    EXPECT_NEAR(sm.GetBgmTime(), 0.5, 1e-4);

    sm.GameMusic(song);
    EXPECT_FALSE(bgm(sm).loop());
    EXPECT_EQ(sm.GetBgmTime(), 0.0f);
    step(150);
    EXPECT_FALSE(bgm(sm).isPlaying());

    sm.StartBgm(music(100), 42.5f);
    EXPECT_TRUE(bgm(sm).loop());
    EXPECT_FLOAT_EQ(sm.GetBgmTime(), 42.5f);
    EXPECT_TRUE(bgm(sm).isPlaying());

    sm.StopBgmSuddenly();
    EXPECT_FALSE(bgm(sm).isPlaying());
    EXPECT_FALSE(bgm(sm).loop());
}

struct FadeCase {
    float startVolume;
    int framesToStop;
};

class FadeAndStop : public SoundTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeAndStop, StopsAfterSoManyFramesAndRestoresTheVolume) {
    auto& sm = launch();
    sm.StartBgm(music(60));
    sm.SetBgmVoloume(0.8f);
    // Set after SetBgmVoloume, which changes the speaker too; the fade then starts from a level
    // other than the 0.8 it has to restore.
    bgm(sm).setVolume(GetParam().startVolume);
    sm.StopBgm();
    EXPECT_FALSE(bgm(sm).loop());
    int frames = 0;
    // The cap turns a fade that never ends into a wrong count instead of a hang.
    while (bgm(sm).isPlaying() && frames < 100) {
        step();
        ++frames;
    }
    EXPECT_EQ(frames, GetParam().framesToStop);
    EXPECT_EQ(bgm(sm).volume(), 0.8f);
    EXPECT_FALSE(sm.bgmOff);
}

INSTANTIATE_TEST_SUITE_P(Volumes, FadeAndStop,
                         ::testing::Values(FadeCase{1.0f, 19}, FadeCase{0.05f, 1}, FadeCase{0.02f, 1},
                                           FadeCase{0.5f, 9}));

TEST_F(SoundTest, MusicStartedDuringAFadeIsFadedAndStoppedWithIt) {
    auto& sm = launch();
    sm.StartBgm(music(60));
    sm.StopBgm();
    step(5);
    // Starting music does not cancel the fade. The 20 frames that follow cover even a whole fade
    // from full volume, which takes 19 in the cases above.
    sm.StartBgm(music(60, "other"), 10.0f);
    step(20);
    EXPECT_FALSE(bgm(sm).isPlaying());
}

TEST_F(SoundTest, MusicVolumeChangesAtOnceAndIsUsedByTheNextStart) {
    auto& sm = launch();
    sm.StartBgm(music(60));
    sm.SetBgmVoloume(0.35f);
    EXPECT_EQ(bgm(sm).volume(), 0.35f);
    EXPECT_EQ(CommonManager::Instance()->bgmVoloume, 0.35f);
    // The speaker is moved off the manager's volume so that the next start has something to put
    // right: 1.0 goes back to 0.35.
    bgm(sm).setVolume(1.0f);
    sm.Bgm(music(60), 3.0f);
    EXPECT_EQ(bgm(sm).volume(), 0.35f);
    EXPECT_FLOAT_EQ(store->getFloat(SystemConst::BGM), 1.0f) << "the settings panel stores it, not the manager";

    sm.SetSeVoloume(0.25f);
    EXPECT_EQ(se(sm).volume(), 0.25f);
    EXPECT_EQ(CommonManager::Instance()->seVoloume, 0.25f);
    EXPECT_FLOAT_EQ(store->getFloat(SystemConst::SE), 1.0f);
}

TEST_F(SoundTest, NamedEffectsCutOffWhatPlaysUnlessTheyOverlap) {
    auto& sm = launch();
    sm.StartSe("result");
    step(6);
    sm.StartSe("pushButton");
    EXPECT_EQ(se(sm).oneShotsPlaying(), (Names{"pushButton"}));
    sm.StartSeNonStop("coin_02");
    EXPECT_EQ(se(sm).oneShotsPlaying(), (Names{"pushButton", "coin_02"}));
    step(15);  // 0.25 s: the button effect is over
    // coin_02 lasts 0.3 s and so has 0.05 s left.
    EXPECT_EQ(se(sm).oneShotsPlaying(), (Names{"coin_02"}));

    sm.StartSe("result");
    sm.StartSe("no such effect");
    EXPECT_EQ(se(sm).oneShotsPlaying(), Names{}) << "an unknown name stops and plays nothing";
    sm.StartSeNonStop("no such effect");
    EXPECT_EQ(se(sm).oneShotsPlaying(), Names{});

    sm.StartSe(sm.seList.at("result"));
    sm.StartSeNonStop("pushButton");
    EXPECT_EQ(se(sm).oneShotsPlaying(), (Names{"result", "pushButton"}));
    sm.StopSe();
    EXPECT_EQ(se(sm).oneShotsPlaying(), Names{});
}

TEST_F(SoundTest, EffectsLeaveTheMusicAlone) {
    auto& sm = launch();
    sm.StartBgm(music(60));
    sm.StartSe("result");
    sm.StopSe();
    EXPECT_TRUE(bgm(sm).isPlaying());
}

// Climax loops are tasks and need a behaviour to run on; this one does nothing else.
struct LoopRunner : bp::Behaviour {};

TEST_F(SoundTest, ClimaxLoopFadesInTheLastThreeSecondsAndStartsAgain) {
    auto& sm = launch();
    auto& runner = bp::Object::create("runner").add<LoopRunner>();
    step();
    // startTask runs the body up to its first wait, so the music is already at 60 s before a frame
    // has passed.
    runner.startTask(sm.LoopBgmClimaxTask(music(90), 60.0f, 75.0f));
    EXPECT_FLOAT_EQ(sm.GetBgmTime(), 60.0f);

    struct Reading {
        float position, volume;
    };
    std::vector<Reading> readings;
    // 17 s cover one full pass from 60 s to 75 s and about 2 s of the next, so the restart is
    // among the readings.
    for (int i = 0; i < 60 * 17; ++i) {
        step();
        readings.push_back({sm.GetBgmTime(), bgm(sm).volume()});
    }
    // The fade should begin at 75 - 3 = 72 s; the allowance of 0.05 s is three frames.
    const auto fade = std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.volume < 1.0f; });
    ASSERT_NE(fade, readings.end());
    EXPECT_GE(fade->position, 72.0f);
    EXPECT_LT(fade->position, 72.05f);
    // adjacent_find returns the first of the two readings, so restart is the last one before the
    // jump back, and restart + 1, which then surely exists, is the first after it.
    const auto restart = std::adjacent_find(readings.begin(), readings.end(),
                                            [](const Reading& a, const Reading& b) { return b.position < a.position; });
    ASSERT_NE(restart, readings.end());
    EXPECT_NEAR(restart->position, 75.0f, 0.05f);
    EXPECT_LT(restart->volume, 0.01f);
    EXPECT_NEAR((restart + 1)->position, 60.0f, 0.02f);
    EXPECT_EQ((restart + 1)->volume, 1.0f);
}

TEST_F(SoundTest, ClimaxLoopPastTheEndOfALoopingClipNeverFades) {
    auto& sm = launch();
    auto& runner = bp::Object::create("runner").add<LoopRunner>();
    auto song = music(10);
    sm.StartBgm(song);
    step();
    // The position wraps at 10 s and never gets to the 17 s where a fade towards 20 s would begin.
    // After 15 s it stands at 2 + 15 - 10 = 7 s.
    runner.startTask(sm.LoopBgmClimaxTask(song, 2.0f, 20.0f));
    step(60 * 15);
    EXPECT_EQ(bgm(sm).volume(), 1.0f);
    EXPECT_TRUE(bgm(sm).isPlaying());
    EXPECT_NEAR(sm.GetBgmTime(), 7.0f, 0.05f) << "ran on from 2 s and looped from the clip's start";
}

TEST_F(SoundTest, StoppingTheClimaxTaskLeavesTheMusicPlayer) {
    auto& sm = launch();
    auto& runner = bp::Object::create("runner").add<LoopRunner>();
    step();
    auto task = runner.startTask(sm.LoopBgmClimaxTask(music(90), 60.0f, 75.0f));
    // 13 s bring the position to 73 s, one second past the start of the fade at 72 s.
    step(60 * 13);  // into the fade
    const float volume = bgm(sm).volume();
    ASSERT_LT(volume, 1.0f);
    task.stop();
    step(30);
    // Stopping the task does not restore the volume; it stays at the level the fade had reached.
    EXPECT_EQ(bgm(sm).volume(), volume);
    EXPECT_TRUE(bgm(sm).isPlaying());
}

}  // namespace
}  // namespace soundtest
