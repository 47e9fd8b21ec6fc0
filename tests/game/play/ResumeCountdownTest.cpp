// Resuming a paused performance counts down "3", "2", "1" over the play
// field while the song clock, the music and the notes stand still and no tap
// is judged; then the song goes on from where it stopped. Pausing again
// during the count brings the pop-up back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/PlayWorld.h"
#include "game/play/ResumeCountdown.h"
#include "platform/audio/AudioSource.h"

namespace {

constexpr bp::Vec2 kNoteButton{270, 250}, kResume{540, 970};

bool Shown(PlayWorld& world, const char* name) {
    bp::Object* object = world.engine.find(name);
    return object && object->activeInHierarchy();
}

// The digit shown over the play field; empty while none is.
std::string ShownDigit(PlayWorld& world) {
    const ResumeCountdown& countdown = *world.play->countdown;
    return countdown.sign->activeInHierarchy() ? countdown.digit->text() : std::string();
}

// Pauses by the pause key at the current song time.
void Pause(PlayWorld& world) {
    world.tapAt(world.play->SongClock(), bp::Key::Escape);
    ASSERT_TRUE(Shown(world, "PausePopup"));
}

TEST(ResumeCountdown, CountsDownWithTheSongAndItsNotesHeldStillThenPlaysOnFromThere) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 9000}}, 12);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(8000);  // the note flies since 7000
    Pause(world);
    bp::Object& note = *play->chart.notes[0];
    const float pausedAt = play->SongClock();
    const bp::Vec2 noteAt = note.worldPosition();

    for (const char* resume : {"control", "key"}) {
        if (std::string(resume) == "control") world.touchAt(pausedAt, kResume);
        else world.tapAt(pausedAt, bp::Key::Escape);
        EXPECT_FALSE(Shown(world, "PausePopup")) << resume;
        std::vector<std::string> shown;
        int frames = 0;
        for (; play->countdown->Counting() && frames < 600; ++frames) {
            const std::string digit = ShownDigit(world);
            if (shown.empty() || shown.back() != digit) shown.push_back(digit);
            EXPECT_EQ(play->SongClock(), pausedAt) << resume << " at " << digit;
            EXPECT_EQ(note.worldPosition(), noteAt) << resume << " at " << digit;
            EXPECT_FALSE(play->music->isPlaying()) << resume << " at " << digit;
            world.frames(1);
            // Pausing again at "2" stops the count; the pop-up waits again.
            if (std::string(resume) == "control" && digit == "2") Pause(world);
        }
        if (std::string(resume) == "control") {
            EXPECT_EQ(shown, (std::vector<std::string>{"3", "2"}));
            EXPECT_EQ(ShownDigit(world), "");
            world.frames(240);
            EXPECT_TRUE(Shown(world, "PausePopup")) << "paused again until the player resumes";
            EXPECT_FALSE(play->enabled());
            EXPECT_EQ(play->SongClock(), pausedAt);
            EXPECT_EQ(note.worldPosition(), noteAt);
            continue;
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
        // One second a digit, as authored, at 60 frames a second.
        EXPECT_NEAR(frames, 3 * 60, 2);
    }

    EXPECT_EQ(ShownDigit(world), "");
    EXPECT_TRUE(play->enabled());
    EXPECT_TRUE(play->music->isPlaying());
    EXPECT_NEAR(play->SongClock(), pausedAt, 40);
    world.frames(10);
    EXPECT_GT(play->SongClock(), pausedAt);
    EXPECT_NE(note.worldPosition(), noteAt) << "the note flies on";
    world.runToSongMs(9000 - 30);
    world.tapAt(9000, bp::Key::F);
    EXPECT_EQ(play->judging.tally.successes, 1);
    EXPECT_EQ(play->judging.tally.failures, 0);
}

TEST(ResumeCountdown, TapsDuringTheCountAreNotJudged) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 8000}}, 12);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(7900);  // a tap now would be judged a success
    Pause(world);
    const float pausedAt = play->SongClock();
    world.touchAt(pausedAt, kResume);
    ASSERT_TRUE(play->countdown->Counting());
    world.tapAt(pausedAt, bp::Key::F);
    world.touchAt(pausedAt, kNoteButton);
    world.frames(60);
    world.tapAt(pausedAt, bp::Key::F);
    ASSERT_TRUE(play->countdown->Counting());
    EXPECT_EQ(play->judging.tally.successes + play->judging.tally.failures, 0);
    EXPECT_TRUE(play->judging.judge.open(0)) << "the note still waits for its tap";

    world.runWhile([&] { return play->countdown->Counting(); }, 600);
    world.runToSongMs(8000 - 30);
    world.tapAt(8000, bp::Key::F);
    EXPECT_EQ(play->judging.tally.successes, 1);
    EXPECT_EQ(play->judging.tally.failures, 0);
}

}  // namespace
