// The music away from the play screen stops while the game is out of sight
// and plays on from where it was on return; the focus changes come in as
// the window backend feeds them, through the input.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "game/audio/AwayMusic.h"
#include "platform/input/Input.h"

namespace soundtest {
namespace {

class AwayMusicTest : public SoundTest {
protected:
    AwayMusicTest() { engine->addSystem(&input); }

    void focus(bool focused) {
        bp::Input::injectFocus(focused, 0);
        step();
    }

    bp::Input input;
};

TEST_F(AwayMusicTest, PlayingMusicStopsWhileAwayAndPlaysOnFromTheSamePlace) {
    auto& sm = launch();
    sm.StartBgm(music(30));
    step(60);
    focus(false);
    EXPECT_FALSE(bgm(sm).isPlaying());
    const double stoppedAt = sm.GetBgmTime();
    EXPECT_GT(stoppedAt, 0.9);
    step(120);
    EXPECT_EQ(sm.GetBgmTime(), stoppedAt);

    focus(true);
    EXPECT_TRUE(bgm(sm).isPlaying());
    step(30);
    EXPECT_NEAR(sm.GetBgmTime(), stoppedAt + 31.0 / 60, 0.02);
}

TEST_F(AwayMusicTest, MusicThatWasNotPlayingOrWasKeptStoppedStaysStoppedOnReturn) {
    auto& sm = launch();
    sm.StartBgm(music(30));
    step(10);
    bgm(sm).stop();
    focus(false);
    focus(true);
    step(5);
    EXPECT_FALSE(bgm(sm).isPlaying()) << "stopped before the game went away";

    bgm(sm).play();
    focus(false);
    bp::Engine::current().find("SoundManager")->get<AwayMusic>()->KeepStopped();  // as a paused performance does
    focus(true);
    step(5);
    EXPECT_FALSE(bgm(sm).isPlaying()) << "kept stopped while away";

    bgm(sm).play();
    step();
    sm.StopBgm();  // fading out to stop
    step();
    focus(false);
    step(30);
    focus(true);
    step(5);
    EXPECT_FALSE(bgm(sm).isPlaying()) << "fading out when the game went away";
}

}  // namespace
}  // namespace soundtest
