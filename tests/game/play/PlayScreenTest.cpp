// The play screen's controls on the headless backend: touches on the play
// buttons, the pause control and its pop-up, the result panel's controls and
// the tutorial panel's start control. Points are of the 1080 × 1920 screen.
#include <gtest/gtest.h>

#include "game/play/PlayWorld.h"
#include "game/play/Resultdisplay.h"

namespace {

// PlayWorld sets the screen to 1080 × 1920, and the points are meant for that size alone.
constexpr bp::Vec2 kNoteButton{270, 250}, kOjamaButton{810, 250};
constexpr bp::Vec2 kPauseButton{1005, 1810}, kResume{540, 970}, kGiveUp{540, 780};
constexpr bp::Vec2 kToHome{338, 550}, kToSongList{742, 550};
constexpr bp::Vec2 kTutorialStart{540, 600};

// A name the scene does not hold counts as not shown, and so does an object that is itself active
// under an inactive parent.
bool Shown(PlayWorld& world, const char* name) {
    bp::Object* object = world.engine.find(name);
    return object && object->activeInHierarchy();
}

TEST(PlayScreenButtons, TouchesAreJudgedAtTheirOwnTimeOnTheButtonOfTheNoteKind) {
    struct Case {
        const char* type;
        bp::Vec2 button;
        float offsetMs;
        int successes, failures, avoidances;
    };
    // The early edge of the note's window lies between 240 and 260 ms: a touch at 9760 succeeds,
    // one at 9740 fails. A hit on an ojama also counts as an avoidance. The last two rows touch
    // the other kind's button at the exact time and must change no count, not even the failures.
    const Case cases[] = {
        {"note", kNoteButton, -240, 1, 0, 0},  {"note", kNoteButton, -260, 0, 1, 0},
        {"ojama", kOjamaButton, 150, 1, 0, 1}, {"ojama", kOjamaButton, -400, 0, 1, 0},
        {"ojama", kNoteButton, 0, 0, 0, 0},    {"note", kOjamaButton, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a world of its own, so its tally starts from zero.
        PlayWorld world;
        world.writeChart(0, "easy", {{c.type, 10000}});
        PlayManager* play = world.startPlay();
        ASSERT_NE(play, nullptr);
        // Stops on the first frame at or past 30 ms before the touch. touchAt then stamps the
        // exact song time, so the result does not hang on where the frames fall.
        world.runToSongMs(10000 + c.offsetMs - 30);
        world.touchAt(10000 + c.offsetMs, c.button);
        EXPECT_EQ(play->judging.tally.successes, c.successes) << c.type << " " << c.offsetMs;
        EXPECT_EQ(play->judging.tally.failures, c.failures) << c.type << " " << c.offsetMs;
        EXPECT_EQ(play->judging.tally.avoidances, c.avoidances) << c.type << " " << c.offsetMs;
    }
}

TEST(PlayScreenButtons, ATouchBeforeTheMusicStartsJudgesNothing) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 500}});
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.frames(30);
    ASSERT_FALSE(play->isPlaying);
    // The stamp is the note's own time, so the touch would be a hit if the music were running.
    world.touchAt(500, kNoteButton);
    EXPECT_EQ(play->judging.tally.successes + play->judging.tally.failures, 0);
    // Note 0 must still be open: the early touch has not used it up.
    EXPECT_TRUE(play->judging.judge.open(0));
}

TEST(PlayScreenPause, ThePopupShowsWhilePausedByTheControlOrTheKey) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 9000}}, 12);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(4000);
    EXPECT_FALSE(Shown(world, "PausePopup"));

    world.touchAt(play->SongClock(), kPauseButton);
    // A pause disables the controller, so enabled() tells a paused performance from a running one.
    EXPECT_FALSE(play->enabled());
    EXPECT_TRUE(Shown(world, "PausePopup"));
    world.touchAt(play->SongClock(), kNoteButton);  // the dim screen takes the touch
    EXPECT_EQ(play->judging.tally.failures, 0);
    world.touchAt(play->SongClock(), kResume);
    EXPECT_FALSE(Shown(world, "PausePopup"));
    // Resuming hides the pop-up at once, but the controller is enabled again only when the
    // count-down has run out.
    world.finishCountdown();
    EXPECT_TRUE(play->enabled());

    world.tapAt(play->SongClock(), bp::Key::Escape);
    EXPECT_TRUE(Shown(world, "PausePopup"));
    world.tapAt(play->SongClock(), bp::Key::Escape);
    EXPECT_FALSE(Shown(world, "PausePopup"));
    world.finishCountdown();
    // After two pauses the note must still be met at its own song time, so the pauses may not
    // shift the clock against the chart.
    world.runToSongMs(9000 - 30);
    world.touchAt(9000, kNoteButton);
    EXPECT_EQ(play->judging.tally.successes, 1);
}

// Give Up asks once; "no" (where Give Up was) keeps the pause, "yes" (where
// Resume was) leads home, and a new pause opens without the question.
TEST(PlayScreenPause, GivingUpAsksOnceThenLeadsHome) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 9000}}, 12);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(2000);
    world.touchAt(play->SongClock(), kPauseButton);
    world.touchAt(play->SongClock(), kGiveUp);
    EXPECT_TRUE(Shown(world, "GiveUpConfirm"));
    // Asking starts no fade; that waits for the answer.
    EXPECT_EQ(world.fadingTo(), "");
    world.touchAt(play->SongClock(), kGiveUp);
    EXPECT_FALSE(Shown(world, "GiveUpConfirm")) << "no";
    EXPECT_TRUE(Shown(world, "PausePopup"));
    EXPECT_EQ(world.fadingTo(), "");

    world.touchAt(play->SongClock(), kGiveUp);
    world.tapAt(play->SongClock(), bp::Key::Escape);
    EXPECT_FALSE(Shown(world, "PausePopup")) << "Escape resumes";
    // The count-down begun by the last Escape has not been run out here, so this press pauses
    // again from within the count.
    world.tapAt(play->SongClock(), bp::Key::Escape);
    EXPECT_TRUE(Shown(world, "PausePopup"));
    EXPECT_FALSE(Shown(world, "GiveUpConfirm")) << "a new pause opens without the question";

    world.touchAt(play->SongClock(), kGiveUp);
    world.touchAt(play->SongClock(), kResume);
    EXPECT_EQ(world.fadingTo(), "Home");
    // The scene changes in the course of the fade, so the active scene is checked only once the
    // fade has ended.
    world.finishFade();
    EXPECT_EQ(world.sceneName(), "Home");
}

TEST(PlayScreenResult, ThePanelsControlsLeadHomeOrToTheSongList) {
    struct Case {
        bp::Vec2 point;
        bool opensSongList;
    };
    // Both controls fade to Home; musicFlag is what tells them apart.
    for (const Case& c : {Case{kToHome, false}, Case{kToSongList, true}}) {
        PlayWorld world;
        // The one note is left untouched, so it is missed and the panel's failures read 1.
        world.writeChart(0, "easy", {{"note", 1500}}, 3);
        PlayManager* play = world.startPlay();
        ASSERT_NE(play, nullptr);
        world.runWhile([&] { return !play->result.display->gameClear->GetBool("display"); });
        ASSERT_TRUE(Shown(world, "GameClear"));
        world.frames(30);  // the panel pops in
        EXPECT_EQ(play->result.failures->text(), "1");
        world.touchAt(0, c.point);
        EXPECT_EQ(world.fadingTo(), "Home");
        EXPECT_EQ(world.cm().musicFlag, c.opensSongList);
        world.finishFade();
        EXPECT_EQ(world.sceneName(), "Home");
    }
}

TEST(PlayScreenResult, AClearedSongNeverShowsTheNotClearedPanelBeforeTheBonusStage) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 2500}}, 3);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(2500 - 30);
    world.tapAt(2500, bp::Key::F);
    // Written while the song still runs, so that the ending works from this score and not from
    // what the single hit earned.
    play->judging.tally.score = 110;  // 55 % of 200
    world.runWhile([&] { return !play->ended; });
    // Looks at each frame between the end of the performance and the start of the fade, so a panel
    // that shows for a single frame fails the test. The scene name ends the loop too, should the
    // scene already have changed.
    while (world.fadingTo().empty() && world.sceneName() == "Playgame") {
        ASSERT_FALSE(Shown(world, "GameClear")) << "song time " << play->SongClock();
        ASSERT_FALSE(Shown(world, "ResultBG"));
        world.frames(1);
    }
    EXPECT_EQ(world.fadingTo(), "Bonusgame");
    EXPECT_EQ(play->result.earnings->text(), "");
}

TEST(PlayScreenTutorial, TheStartControlOfThePanelStartsThePerformance) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 2500}}, 3);
    // Must be set before startPlay, which loads the scene and runs its first two frames.
    world.cm().tutorial = true;
    world.startPlay();
    ASSERT_TRUE(Shown(world, "TutorialPanel"));
    // No PlayManager can be found while the panel is up, so startPlay returns null here and its
    // result is not used.
    EXPECT_EQ(world.engine.findOfType<PlayManager>(), nullptr);
    world.play = nullptr;
    // touchAt reads the song clock through world.play, which is null here, so the touch is
    // injected directly with the present time.
    bp::Input::injectPointer(kTutorialStart, true, bp::MonotonicClock::now());
    bp::Input::injectPointer(kTutorialStart, false, bp::MonotonicClock::now());
    world.frames(2);
    EXPECT_FALSE(Shown(world, "TutorialPanel"));
    EXPECT_NE(world.engine.findOfType<PlayManager>(), nullptr);
}

}  // namespace
