// Whatever music comes after a song list preview caught in its fade plays at
// the player's music volume, and the preview does not start again while the
// game is away.
#include <gtest/gtest.h>

#include "game/audio/HomeBgmManager.h"
#include "game/audio/SoundManager.h"
#include "game/homescene/HomeWorld.h"
#include "game/play/PlayManager.h"
#include "game/scenes/SceneNames.h"

namespace {

// Catches a song preview halfway through its fade and checks that the music after it is back at
// the player's volume. The fixture opens Home on the song list, taps the first song and waits for
// the fade; each test then leaves the preview another way. Preview, home music, song and bonus
// music share one speaker, so a volume left lowered by the fade would be heard in the next music.
constexpr float kSetting = 0.8f;

class PreviewFade : public ::testing::Test {
protected:
    // Home on the song list, the first song's preview tapped and fading.
    void SetUp() override {
        sound = world.engine.find("SoundManager")->get<SoundManager>();
        sound->SetBgmVoloume(kSetting);
        // Makes Home open on the song list, so it must be set before the scene is loaded.
        world.cm().musicFlag = true;
        world.open(SceneNames::Home);
        world.frames(30);
        world.tapObject("MusicBtn");
        // Below 0.4, half of the setting, and still playing: the preview is then well into its
        // fade but not over.
        ASSERT_TRUE(world.runUntil([&] { return music().volume() < kSetting / 2; }, 60 * 120)) << "the preview fades";
        ASSERT_TRUE(music().isPlaying());
    }
    bp::AudioSource& music() { return *sound->bgmSpeaker; }

    HomeWorld world;
    SoundManager* sound = nullptr;
};

TEST_F(PreviewFade, BackToTheHomeViewPlaysTheHomeMusicAtTheSetting) {
    world.tapObject("Back");
    auto* home = world.engine.findOfType<HomeBgmManager>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isRunningHomeBGM);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), kSetting);
}

TEST_F(PreviewFade, TheConfirmedSongPlaysAtTheSetting) {
    // The second tap on the song already previewing confirms it and starts the game.
    world.tapObject("MusicBtn");
    ASSERT_TRUE(world.arriveAt(SceneNames::Playgame));
    auto* play = world.engine.findOfType<PlayManager>();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(world.runUntil([&] { return play->isPlaying; }, 600));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), kSetting);
}

TEST_F(PreviewFade, TheBonusStageMusicPlaysAtTheSetting) {
    const auto preview = music().clip();
    world.open(SceneNames::Bonusgame);
    // The preview may still be playing at first, so a changed clip is what shows that the bonus
    // music has begun.
    ASSERT_TRUE(world.runUntil([&] { return music().isPlaying() && music().clip() != preview; }, 600));
    EXPECT_EQ(music().volume(), kSetting);
}

TEST_F(PreviewFade, LosingTheFocusKeepsTheMusicStoppedUntilTheGameIsBack) {
    bp::Input::injectFocus(false, bp::MonotonicClock::now());
    world.frames(1);
    ASSERT_FALSE(music().isPlaying());
    // 480 frames in all, with a check after every 60, so a preview that restarts late is caught
    // too.
    for (int second = 0; second < 8; ++second) {
        world.frames(60);
        EXPECT_FALSE(music().isPlaying()) << "away for " << second + 1 << " s";
    }
    bp::Input::injectFocus(true, bp::MonotonicClock::now());
    world.frames(1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), kSetting) << "the preview started over while the game was away";
}

}  // namespace
