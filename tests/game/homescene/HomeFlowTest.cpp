// Every way into the home screen, as a player takes it with the game's own
// scenes and assets: the title after the first launch, the end of the
// tutorial, the result panels, giving up a song; and every scene a fade or a
// scene button can name exists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/audio/HomeBgmManager.h"
#include "game/home/HomeViewManager.h"
#include "game/homescene/HomeWorld.h"
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/play/Tutorial.h"
#include "game/scenes/LoadSceneScript.h"
#include "game/scenes/SceneNames.h"
#include "game/settings/LanguageManager.h"
#include "game/state/StoreKeys.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"

namespace {

namespace SystemConst = Common::SystemConst;

// Drives the game through its own buttons and keys and checks which scene each way out leads to. A
// test opens a scene or waits for it, sets the shared game state or the store, then taps; fadingTo
// tells where the fade is heading, and arriveAt waits until that fade is over and the scene is the
// named one. State that a scene reads on opening, such as the tutorial mark or the song number,
// has to be set before the scene is opened.
TEST(SceneRegistry, EverySceneNameIsRegisteredAndEverySceneButtonNamesARegisteredScene) {
    HomeWorld world;
    for (const char* name : SceneNames::All) EXPECT_TRUE(world.engine.scenes().hasScene(name)) << name;
    for (const char* name : SceneNames::All) {
        world.open(name);
        ASSERT_EQ(world.sceneName(), name);
        for (bp::Scene* scene : world.engine.loadedScenes())
            for (const auto& root : scene->roots())
                for (auto* button : root->getInChildren<LoadSceneScript>())
                    EXPECT_TRUE(world.engine.scenes().hasScene(button->sceneName))
                        << "a button of " << name << " fades to " << button->sceneName << ", which no scene registers";
    }
}

TEST(HomeFlow, TheTitleLeadsHomeOnceTheFirstLaunchIsOver) {
    struct Case {
        int init;
        const char* scene;
    };
    // Init decides the way: 1 leads from the title into Playgame, 2 leads to Home. Each case gets
    // a world of its own, so neither starts from the scene or store the other left.
    for (const Case& c : {Case{1, SceneNames::Playgame}, Case{2, SceneNames::Home}}) {
        HomeWorld world;
        ASSERT_TRUE(world.arriveAt(SceneNames::Title));
        // Written once the title is up and before the tap, so that the value of the case replaces
        // whatever the launch left there.
        world.store.setInt(SystemConst::Init, c.init);
        world.tapObject("start");
        // The tap runs a few frames, enough for the fade to have begun; the target is checked
        // here, before the arrival.
        EXPECT_EQ(world.fadingTo(), c.scene) << "Init " << c.init;
        EXPECT_TRUE(world.arriveAt(c.scene)) << "Init " << c.init;
    }
}

TEST(HomeFlow, TheHomeScreenStartsTheHomeMusicAndItsButtonStepsTheChoice) {
    HomeWorld world;
    world.open(SceneNames::Home);
    auto* music = world.engine.findOfType<HomeBgmManager>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isRunningHomeBGM);
    ASSERT_EQ(music->homeBgmName.size(), 3u);
    for (auto& clip : music->homeBgmName) EXPECT_NE(clip, nullptr);
    ASSERT_NE(music->homeBGMNameText->sprite, nullptr);
    // The caption is a picture, so the choice is told by the sprite's caption name instead of by a
    // text.
    EXPECT_EQ(LanguageManager::CaptionName(*music->homeBGMNameText->sprite), "homeMusicRandom");
    // One tap steps from the random choice to 1, which must show both in the store and in the
    // caption, now songBeside.
    world.tapObject("HomeMusic");
    EXPECT_EQ(world.store.getInt(SystemConst::SELECT_BGM), 1);
    EXPECT_EQ(LanguageManager::CaptionName(*music->homeBGMNameText->sprite), "songBeside");
}

TEST(HomeFlow, TheTutorialButtonStartsTheTutorial) {
    HomeWorld world;
    world.open(SceneNames::Home);
    // Any outfit but 0, so that the reset to 0 by the tutorial button can be seen.
    world.cm().ClothNum = 4;
    world.tapObject("tutorial");
    EXPECT_TRUE(world.cm().tutorial);
    EXPECT_EQ(world.cm().ClothNum, 0);
    EXPECT_EQ(world.fadingTo(), SceneNames::Playgame);
}

TEST(HomeFlow, TheEndOfTheTutorialLeadsHome) {
    HomeWorld world;
    world.cm().tutorial = true;
    world.cm().MusicNum = MusicNum::MusicNumber::Shooting_Star;
    world.open(SceneNames::Playgame);
    world.tapObject("Start");
    auto* play = world.engine.findOfType<PlayManager>();
    ASSERT_NE(play, nullptr);
    // The song has to be running before it is stopped, or the stop below would not count as its
    // end.
    ASSERT_TRUE(world.runUntil([&] { return play->isPlaying; }, 600));
    play->music->stop();  // the song ends
    ASSERT_TRUE(world.runUntil([&] { return world.fadingTo() == SceneNames::Home; }, 600));
    EXPECT_TRUE(world.arriveAt(SceneNames::Home));
}

// One way of backing out of the How to Play panel; the name becomes the test's suffix.
struct LeaveCase {
    const char* name;
    bool escape;  // else the panel's back control
};

class TutorialLeave : public ::testing::TestWithParam<LeaveCase> {};

// How to Play waits for a choice; backing out plays nothing and forgets the
// tutorial.
TEST_P(TutorialLeave, HowToPlayLeadsHomeWithoutPlaying) {
    HomeWorld world;
    world.cm().tutorial = true;
    world.cm().MusicNum = MusicNum::MusicNumber::Shooting_Star;
    world.open(SceneNames::Playgame);
    auto* panel = world.engine.findOfType<Tutorial>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->object().activeInHierarchy());
    // The key is held for one frame so that the press is seen; the release is taken up by the
    // frames that arriveAt runs.
    if (GetParam().escape) {
        bp::Input::injectKey(bp::Key::Escape, true, bp::MonotonicClock::now());
        world.frames(1);
        bp::Input::injectKey(bp::Key::Escape, false, bp::MonotonicClock::now());
    } else {
        bp::Object* back = nullptr;
        // Searched under the panel, not by name in the whole scene, so a Back button elsewhere
        // cannot be taken for it.
        for (bp::Button* button : panel->object().getInChildren<bp::Button>())
            if (button->object().name == "Back") back = &button->object();
        ASSERT_NE(back, nullptr);
        world.tap(back->get<bp::RectTransform>()->screenRect().center());
    }
    EXPECT_TRUE(world.arriveAt(SceneNames::Home));
    // A tutorial mark left set would still be there at the next visit to Playgame.
    EXPECT_FALSE(world.cm().tutorial);
}

INSTANTIATE_TEST_SUITE_P(Controls, TutorialLeave,
                         ::testing::Values(LeaveCase{"BackButton", false}, LeaveCase{"Escape", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HomeFlow, TheResultPanelsSongListButtonOpensHomeOnTheSongListOnce) {
    HomeWorld world;
    world.cm().MusicNum = MusicNum::MusicNumber::Shooting_Star;
    world.open(SceneNames::Playgame);
    auto* play = world.engine.findOfType<PlayManager>();
    ASSERT_NE(play, nullptr);
    // Without the tutorial mark the song starts by itself, so nothing is tapped here.
    ASSERT_TRUE(world.runUntil([&] { return play->isPlaying; }, 600));
    play->music->stop();  // the song ends with nothing hit
    // The panel's animator flag tells that the result is being shown; the frames after it give the
    // panel time to come in before its button is tapped.
    ASSERT_TRUE(world.runUntil([&] { return play->result.display->gameClear->GetBool("display"); }, 600));
    world.frames(30);
    world.tapObject("ToSongList");
    ASSERT_TRUE(world.arriveAt(SceneNames::Home));
    world.frames(60);
    auto* views = world.engine.findOfType<HomeViewManager>();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->currentView.get(), views->musicView.get());
    EXPECT_TRUE(views->musicView->activeInHierarchy());
    EXPECT_FALSE(views->homeView->activeSelf()) << "the home frame and its menu hide with the song list";
    // The request for the song list is used up by this visit, which is what lets the next one open
    // on the outfits.
    EXPECT_FALSE(world.cm().musicFlag);

    world.open(SceneNames::Home);  // the next visit opens on the outfits again
    // Loading Home again builds new objects, so the manager is looked up anew instead of using the
    // earlier pointer.
    views = world.engine.findOfType<HomeViewManager>();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->currentView.get(), views->clothView.get());
    EXPECT_TRUE(world.engine.find("tutorial") != nullptr);
}

}  // namespace
