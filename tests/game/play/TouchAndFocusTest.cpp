// The play screen with several fingers and with the game going out of
// sight: two thumbs on the two play buttons each count, also while the
// other still rests; losing the focus pauses the performance with its
// pop-up, stops the music and folds the save's log into its file. Fingers
// and focus changes come in as the window backend feeds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "game/play/PlayWorld.h"
#include "game/play/ResumeCountdown.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"

namespace {

constexpr bp::Vec2 kNoteButton{270, 250}, kOjamaButton{810, 250};
constexpr bp::Vec2 kResume{540, 970};

// A finger put down or lifted at the instant the song clock reads ms; the
// frame that applies it follows.
void FingerAt(PlayWorld& world, float ms, std::int64_t finger, bp::Vec2 screen, bool down) {
    // Turns a song time into a time of the monotonic clock. With the song clock at 10010 and ms at
    // 10000, the stamp lies 0.01 s before now; a song time still ahead gives a stamp just after
    // now.
    const double at = bp::MonotonicClock::now() - (world.play->SongClock() - ms) / 1000.0;
    bp::Input::injectFinger(finger, screen, down, at);
    world.frames(1);
}

// The frame that follows lets the game act on the change before the caller checks anything.
void Focus(PlayWorld& world, bool focused) {
    bp::Input::injectFocus(focused, bp::MonotonicClock::now());
    world.frames(1);
}

bool Shown(PlayWorld& world, const char* name) {
    bp::Object* object = world.engine.find(name);
    return object && object->activeInHierarchy();
}

// The name must belong to an object that carries a button, since neither lookup is checked for
// null.
bp::Button& ButtonNamed(PlayWorld& world, const char* name) { return *world.engine.find(name)->get<bp::Button>(); }

TEST(PlayScreenFingers, TwoThumbsOnTheTwoButtonsBothJudgeWhileTheOtherRests) {
    struct Case {
        const char* first;   // the kind of the note at 10 s, its thumb resting on
        const char* second;  // while the other thumb meets the note at 10.3 s
        const char* firstButton;
        const char* secondButton;
        bp::Vec2 firstAt, secondAt;
    };
    // Both orders are played, so neither button may depend on being the first one pressed.
    const Case cases[] = {
        {"note", "ojama", "NoteButton", "OjamaButton", kNoteButton, kOjamaButton},
        {"ojama", "note", "OjamaButton", "NoteButton", kOjamaButton, kNoteButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        PlayWorld world;
        world.writeChart(0, "easy", {{c.first, 10000}, {c.second, 10300}});
        PlayManager* play = world.startPlay();
        ASSERT_NE(play, nullptr);
        world.runToSongMs(10000 - 30);
        // Finger 41 goes down and is not lifted until both notes are judged. The two ids only have
        // to differ, as they tell the fingers apart.
        FingerAt(world, 10000, 41, c.firstAt, true);
        world.runToSongMs(10300 - 30);
        FingerAt(world, 10300, 7, c.secondAt, true);
        EXPECT_EQ(play->judging.tally.successes, 2);
        // One of the two hits is on the ojama in either order, so there is one avoidance beside
        // two successes.
        EXPECT_EQ(play->judging.tally.avoidances, 1);
        EXPECT_EQ(play->judging.tally.failures, 0);
        EXPECT_EQ(ButtonNamed(world, c.firstButton).currentState(), bp::Selectable::State::Pressed);
        EXPECT_EQ(ButtonNamed(world, c.secondButton).currentState(), bp::Selectable::State::Pressed);

        // Lifted at the present song time, with both notes already judged, so that only the button
        // states should change.
        FingerAt(world, play->SongClock(), 41, c.firstAt, false);
        EXPECT_EQ(ButtonNamed(world, c.secondButton).currentState(), bp::Selectable::State::Pressed)
            << "the first thumb lifting does not release the other's button";
        EXPECT_NE(ButtonNamed(world, c.firstButton).currentState(), bp::Selectable::State::Pressed);
        FingerAt(world, play->SongClock(), 7, c.secondAt, false);
        EXPECT_NE(ButtonNamed(world, c.secondButton).currentState(), bp::Selectable::State::Pressed);
        EXPECT_EQ(play->judging.tally.successes, 2) << "lifting judges nothing";
    }
}

TEST(PlayScreenFocus, LosingTheFocusPausesWithThePopupUntilThePlayerResumes) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 9000}}, 12);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(4000);
    // Writes to the save so that its write-ahead log holds something. Without this the check for
    // an empty log after the focus is lost could pass with nothing having been folded in.
    world.store.setInt("PlayCount", 3);
    const auto log = world.data / "settings.db-wal";
    // The log must have content before the focus goes, or its later size of zero would prove
    // nothing.
    ASSERT_GT(std::filesystem::file_size(log), 0u);

    Focus(world, false);
    EXPECT_FALSE(play->enabled());
    EXPECT_TRUE(Shown(world, "PausePopup"));
    EXPECT_FALSE(play->music->isPlaying());
    EXPECT_EQ(std::filesystem::file_size(log), 0u) << "the save is whole in its file";
    // Taken after the pause and compared exactly from here on, since a paused clock may not creep
    // by even a fraction.
    const float pausedAt = play->SongClock();
    EXPECT_NEAR(pausedAt, 4000, 50);
    // Two seconds at 60 frames a second, enough for a clock that still ran to show it.
    world.frames(120);
    EXPECT_EQ(play->SongClock(), pausedAt);

    // Getting the focus back does not resume by itself; the music and the clock stay still until
    // the resume control is touched.
    Focus(world, true);
    world.frames(30);
    EXPECT_TRUE(Shown(world, "PausePopup")) << "back in front, the performance waits for the player";
    EXPECT_FALSE(play->music->isPlaying());
    EXPECT_EQ(play->SongClock(), pausedAt);

    world.touchAt(play->SongClock(), kResume);
    world.finishCountdown();
    EXPECT_TRUE(play->enabled());
    EXPECT_TRUE(play->music->isPlaying());
    // The clock goes on from where it stopped, so the two seconds and more spent away are not
    // added to the song time.
    EXPECT_NEAR(play->SongClock(), pausedAt, 50);
    world.runToSongMs(9000 - 30);
    world.touchAt(9000, kNoteButton);
    EXPECT_EQ(play->judging.tally.successes, 1);
}

TEST(PlayScreenFocus, LosingTheFocusDuringTheResumeCountPausesAgain) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 9000}}, 12);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(4000);
    world.tapAt(play->SongClock(), bp::Key::Escape);
    const float pausedAt = play->SongClock();
    world.touchAt(pausedAt, kResume);
    // Makes sure that the focus is lost in the middle of the count and not before or after it.
    ASSERT_TRUE(play->countdown->Counting());

    Focus(world, false);
    EXPECT_FALSE(play->countdown->Counting());
    EXPECT_TRUE(Shown(world, "PausePopup"));
    // Four seconds, longer than the three-second count, so a count that was still running unseen
    // would have ended and started the music.
    world.frames(240);
    Focus(world, true);
    world.frames(30);
    EXPECT_TRUE(Shown(world, "PausePopup"));
    EXPECT_FALSE(play->music->isPlaying());
    EXPECT_EQ(play->SongClock(), pausedAt);
}

TEST(PlayScreenFocus, APerformanceThatBeginsWhileAwayPausesAtOnce) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 9000}}, 12);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.frames(30);
    ASSERT_FALSE(play->isPlaying);
    // The focus is lost before the music starts, when there is no running performance to pause
    // yet.
    Focus(world, false);
    // The start is not held back while away: the performance begins, then pauses. The limit of 600
    // frames keeps a start that never comes from hanging the test.
    world.runWhile([&] { return !play->isPlaying; }, 600);
    world.frames(2);  // the pause, then its pop-up
    ASSERT_TRUE(play->isPlaying);
    // isPlaying stays true through a pause, so the pause has to be read from enabled().
    EXPECT_FALSE(play->enabled());
    EXPECT_TRUE(Shown(world, "PausePopup"));
    EXPECT_FALSE(play->music->isPlaying());
    // The pause comes within the first 100 ms of the song, so hardly any of it is lost to the
    // player.
    EXPECT_LT(play->SongClock(), 100);

    Focus(world, true);
    world.touchAt(play->SongClock(), kResume);
    world.finishCountdown();
    EXPECT_TRUE(play->music->isPlaying());
}

}  // namespace
