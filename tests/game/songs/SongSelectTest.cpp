// The song list view on the headless backend: which tabs open, choosing and
// starting a song by touch, stars and clear marks per tab, leaving the view.
#include <gtest/gtest.h>

#include "SongSelectWorld.h"
#include "platform/ui/ScrollRect.h"

namespace songtest {
namespace {

using MusicNum::MusicNumber;

// Bit i stands for the song at place i in the list, so with ten songs 1023 (ten ones) means all
// are cleared, 1022 lacks only song 0 and 511 lacks only song 9.
MusicNumber::MusicFlag Flags(int bits) { return MusicNumber::ConvertToMusicFlag(bits); }

// Reads the opposite way to what one may expect: the frame object is active on songs that are not
// chosen and goes inactive on the chosen one.
bool FrameShown(const SongSelectWorld& world, const std::string& song) {
    return world.Part(song, MusicManager::SELECTED_FRAME_NUM).activeSelf();
}

TEST(SongSelectUnlocks, AHigherTabOpensOnlyWhenEverySongIsClearedJustBelowIt) {
    // Normal looks only at the easy flags and hard only at the normal flags. So {0, 1023} opens
    // hard while normal stays locked, and a single missing bit at either end (1022 or 511) is
    // enough to keep the next tab shut.
    const struct {
        int easyClear, normalClear;
        bool normalOpen, hardOpen;
    } cases[] = {
        {0, 0, false, false},   {1023, 0, true, false},    {1022, 0, false, false},  {511, 0, false, false},
        {0, 1023, false, true}, {1022, 1023, false, true}, {1023, 1023, true, true}, {1023, 1022, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.easyClear) + " / " + std::to_string(c.normalClear));
        // Each case needs a world of its own with the flags set before ShowSongs, because the tabs
        // take their locks when the view starts and not again later.
        SongSelectWorld world;
        world.cm->EasyClearFlag = Flags(c.easyClear);
        world.cm->NormalClearFlag = Flags(c.normalClear);
        MusicManager& songs = world.ShowSongs();
        EXPECT_TRUE(songs.EasyButoon->interactable());
        EXPECT_EQ(songs.NormalButton->interactable(), c.normalOpen);
        EXPECT_EQ(songs.HardButton->interactable(), c.hardOpen);
        EXPECT_EQ(world.Find("normal").child("Lock")->activeSelf(), !c.normalOpen) << "a locked tab shows its lock";
        EXPECT_EQ(world.Find("hard").child("Lock")->activeSelf(), !c.hardOpen);
        EXPECT_FALSE(world.Find("easy").child("Lock")->activeSelf());
        EXPECT_EQ(songs.selectedDifficultyBtn, songs.EasyButoon);
        EXPECT_FALSE(songs.DecisionBtn->interactable());

        // A tap on a locked tab changes nothing.
        world.Tap(world.Find("hard"));
        // The same tap is made in every case: where hard is open it must switch the difficulty,
        // and where it is locked the view must stay on easy, the tab it starts with.
        EXPECT_EQ(songs.CurrentDifficulty, c.hardOpen ? MusicNumber::hard : MusicNumber::easy);
    }
}

TEST(SongSelectUnlocks, ATabOpenedByAPerformanceShowsOpenOnlyAtTheNextStart) {
    SongSelectWorld world;
    MusicManager& songs = world.ShowSongs();
    // The flags change after the view has started, so easy is complete in the game state while the
    // normal tab still shows the lock it was given at the start.
    world.cm->EasyClearFlag = MusicNumber::DifficultyClear();
    world.step();
    EXPECT_FALSE(songs.NormalButton->interactable());
}

TEST(SongSelectChoice, TappingOneSongThenAnotherMovesTheFrameThePreviewAndTheChoice) {
    SongSelectWorld world;
    MusicManager& songs = world.ShowSongs();
    // Until a song is chosen the home music keeps playing, and all the rows have their frames
    // active.
    EXPECT_EQ(world.Playing(), "home_inst");
    ASSERT_TRUE(FrameShown(world, "Song0"));

    world.TapSong("Song0");
    EXPECT_FALSE(FrameShown(world, "Song0"));
    EXPECT_EQ(world.Playing(), "clip0");
    // The preview begins at the song's startClimaxTime of 2.0 s. Tap runs one frame of 1/60 s
    // before this is read, which the 0.05 s tolerance covers.
    EXPECT_NEAR(world.sound->GetBgmTime(), 2.0f, 0.05f);
    EXPECT_EQ(world.cm->MusicNum, MusicNumber::Shooting_Star);
    EXPECT_TRUE(songs.DecisionBtn->interactable());

    // Half a second passes, so the first preview has moved on to about 2.5 s. The later check for
    // 2.0 s then proves that the second clip starts at its own climax and does not take over the
    // old position.
    world.step(30);
    world.TapSong("Song2");
    EXPECT_TRUE(FrameShown(world, "Song0")) << "the earlier choice shows its frame again";
    EXPECT_FALSE(FrameShown(world, "Song2"));
    EXPECT_TRUE(FrameShown(world, "Song1")) << "a song never chosen keeps the template's frame";
    EXPECT_EQ(world.Playing(), "clip2");
    EXPECT_NEAR(world.sound->GetBgmTime(), 2.0f, 0.05f);
    EXPECT_EQ(world.cm->MusicNum, MusicNumber::KokodewaWatashigaShuyaku);
    EXPECT_EQ(world.cm->MusicDifficulty, MusicNumber::easy);
    EXPECT_EQ(songs.selectedName, "Song2");
    const auto& cover = world.Part("Song2", MusicManager::COVER_IMAGE_NUM).get<bp::Image>()->sprite;
    ASSERT_TRUE(cover);
    EXPECT_EQ(songs.JacketExspansionImage->sprite, cover);
    // Song0 and Song2 were each tapped once. Starting needs two taps on the same song, so two taps
    // on different songs must only move the choice.
    EXPECT_FALSE(world.FadingTo(SceneNames::Playgame)) << "a first tap never starts the song";
}

TEST(SongSelectChoice, TheChosenSongStartsAtTheTabShownBySecondTapOrByTheDecisionButton) {
    for (bool byDecisionButton : {false, true}) {
        SCOPED_TRACE(byDecisionButton ? "decision button" : "second tap");
        SongSelectWorld world;
        // Completing easy opens the normal tab. It has to be set before ShowSongs, otherwise the
        // tap on the tab below would do nothing.
        world.cm->EasyClearFlag = MusicNumber::DifficultyClear();
        MusicManager& songs = world.ShowSongs();
        world.TapSong("Song1");
        world.step(20);
        // Switching tabs between the two taps must not count as a new choice: the next tap on
        // Song1 still starts it, now at normal.
        world.Tap(world.Find("normal"));
        EXPECT_EQ(songs.selectedName, "Song1") << "a tab keeps the choice";
        EXPECT_TRUE(songs.DecisionBtn->interactable());
        EXPECT_EQ(world.Playing(), "clip1") << "and its preview";
        EXPECT_EQ(world.cm->MusicDifficulty, MusicNumber::normal);
        EXPECT_EQ(songs.selectedDifficultyBtn, songs.NormalButton);
        EXPECT_EQ(world.Find("normal").get<bp::Image>()->color, songs.SelectedColor);
        EXPECT_EQ(world.Find("easy").get<bp::Image>()->color, songs.NormalColor);

        world.Tap(byDecisionButton ? world.Find("Decision") : world.SongButton("Song1"));
        // The whole list is compared, so no other effect may be sounding. Effect files last 1.5 s
        // and the earlier taps were well under a second ago, so an effect they had played would
        // still be listed here.
        EXPECT_EQ(world.EffectsPlaying(), std::vector<std::string>{"decision"});
        EXPECT_TRUE(world.FadingTo(SceneNames::Playgame));
        EXPECT_EQ(world.Playing(), "") << "the preview stops";
        EXPECT_EQ(world.cm->MusicNum, MusicNumber::MagicalRadical);
        EXPECT_EQ(world.cm->MusicDifficulty, MusicNumber::normal);
        EXPECT_EQ(MusicNumber::ConvertToChartName(world.cm->MusicDifficulty, world.cm->MusicNum), 1001);

        // The fade has begun but the song list still exists under it. A tap that reached the list
        // now would change the song about to be loaded and start its preview over the fade.
        world.TapSong("Song0");
        EXPECT_EQ(world.cm->MusicNum, MusicNumber::MagicalRadical) << "the loading picture takes a late tap";
        EXPECT_EQ(world.Playing(), "");
    }
}

TEST(SongSelectChoice, ATabWithNoSongChosenSetsOnlyTheDifficulty) {
    SongSelectWorld world;
    world.cm->EasyClearFlag = MusicNumber::DifficultyClear();
    // Song 9 is put in as a marker. Switching the tab writes the difficulty only, so the marker
    // must still be there afterwards; a tab that also wrote a song would overwrite it.
    world.cm->MusicNum = MusicNumber::Oyasumi;
    MusicManager& songs = world.ShowSongs();
    world.Tap(world.Find("normal"));
    EXPECT_EQ(world.cm->MusicDifficulty, MusicNumber::normal);
    EXPECT_EQ(world.cm->MusicNum, MusicNumber::Oyasumi);
    EXPECT_FALSE(songs.DecisionBtn->interactable());
    world.Tap(world.Find("Decision"));
    EXPECT_FALSE(world.FadingTo(SceneNames::Playgame)) << "the decision button is off";
}

TEST(SongSelectRows, StarsAndClearMarksFollowTheTabShown) {
    Json list = TenSongs();
    // The numbers run in opposite directions on easy and normal, so a row that kept the stars of
    // the previous tab would show a wrong count. The 7s go beyond the five stars a row can light.
    const int easyStars[] = {0, 3, 5, 7};
    const int normalStars[] = {7, 5, 3, 0};
    for (int i = 0; i < 4; ++i) {
        list["musicList"][i]["difficultyStar"]["easy"] = easyStars[i];
        list["musicList"][i]["difficultyStar"]["normal"] = normalStars[i];
        list["musicList"][i]["difficultyStar"]["hard"] = i;
    }
    SongSelectWorld world(list);
    // Bits 0, 1 and 3 mark Song0, Song1 and Song3 on easy; the normal flags mark Song2 alone and
    // the hard flags Song3 alone. Each tab thus has a pattern of its own.
    world.cm->EasyClearFlag = Flags(0b1011);
    world.cm->NormalClearFlag = Flags(0b0100);
    world.cm->HardClearFlag = Flags(0b1000);
    MusicManager& songs = world.ShowSongs();

    // A star count of 7 lights 5. The last case goes back to easy to show that stars and marks are
    // also restored: Song3 goes from 5 to 0, then 3, then 5 again.
    const struct {
        const char* tab;  // nullptr: as the screen starts
        Difficulty difficulty;
        int lit[4];
        bool cleared[4];
    } cases[] = {
        {nullptr, MusicNumber::easy, {0, 3, 5, 5}, {true, true, false, true}},
        {"normal", MusicNumber::normal, {5, 5, 3, 0}, {false, false, true, false}},
        {"hard", MusicNumber::hard, {0, 1, 2, 3}, {false, false, false, true}},
        {"easy", MusicNumber::easy, {0, 3, 5, 5}, {true, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab ? c.tab : "start");
        // Hard stays locked here (normal is not complete), so its tab is driven directly.
        if (c.tab) songs.ChangeDifficuluty(*world.Find(c.tab).get<bp::Button>(), c.difficulty);
        for (int i = 0; i < 4; ++i) {
            const std::string song = "Song" + std::to_string(i);
            EXPECT_EQ(world.LitStars(song), c.lit[i]) << song;
            EXPECT_EQ(world.Part(song, MusicManager::CLEAR_IMAGE_NUM).activeSelf(), c.cleared[i]) << song;
        }
    }
}

TEST(SongSelectRows, ADragOverTheSongsScrollsTheListWithoutChoosingAndBringsTheLastSongIntoReach) {
    SongSelectWorld world;
    MusicManager& songs = world.ShowSongs();
    const bp::RectF list = world.Find("SongList").get<bp::RectTransform>()->screenRect();
    // A song counts as visible only when its whole button lies between the lower and upper edge of
    // the list, so the tap on its centre at the end is sure to land inside the list.
    const auto visible = [&](const std::string& song) {
        const bp::RectF button = world.SongButton(song).get<bp::RectTransform>()->screenRect();
        return button.y >= list.y && button.yMax() <= list.yMax();
    };
    // Without this the test would prove nothing: the last song has to start out of reach for the
    // drag to bring it in.
    ASSERT_FALSE(visible("Song9"));
    // The press lands on a song button on purpose. The touch must turn into a scroll and must not
    // be taken as a tap when it is released.
    const bp::Vec2 from = world.SongButton("Song2").get<bp::RectTransform>()->screenRect().center();
    // Each pass drags 800 units from the same point, then waits 90 frames (1.5 s) for the list to
    // settle. Three passes are the limit, so a list that does not scroll fails the check below and
    // cannot loop forever.
    for (int pass = 0; pass < 3 && !visible("Song9"); ++pass) {
        world.Drag({from, {from.x, from.y + 20}, {from.x, from.y + 400}, {from.x, from.y + 800}});
        world.step(90);
    }
    EXPECT_FALSE(songs.selectedName) << "a drag chooses no song";
    ASSERT_TRUE(visible("Song9"));
    // Song9 has no clip file in this world, yet choosing it must still set the song number.
    world.TapSong("Song9");
    EXPECT_EQ(world.cm->MusicNum, MusicNumber::Oyasumi);
}

TEST(SongSelectRows, TheButtonsFollowTheListOrderWithCoverAndName) {
    SongSelectWorld world;
    world.ShowSongs();
    const std::vector<std::string> expected{"Song0", "Song1", "Song2", "Song3", "Song4",
                                            "Song5", "Song6", "Song7", "Song8", "Song9"};
    // ButtonNames follows the children of the scroll content, so this checks the order on the
    // screen and not the order of the manager's lookup table.
    EXPECT_EQ(world.ButtonNames(), expected);
    EXPECT_TRUE(world.Part("Song4", MusicManager::COVER_IMAGE_NUM).get<bp::Image>()->sprite);
}

TEST(SongSelectLeaving, TheBackButtonClearsTheChoiceAndBringsBackTheHomeMusic) {
    SongSelectWorld world;
    MusicManager& songs = world.ShowSongs();
    world.TapSong("Song1");
    ASSERT_EQ(world.Playing(), "clip1");
    world.Tap(world.Find("Back"));
    // Tap has already run one frame; two more are given for the view change before the views are
    // checked.
    world.step(2);
    EXPECT_FALSE(world.musicView->activeSelf());
    EXPECT_TRUE(world.views->clothView->activeSelf());
    EXPECT_EQ(world.Playing(), "home_inst");
    EXPECT_FALSE(songs.selectedName);

    // The view is shown a second time without a new start, so what is seen here is what leaving
    // the view reset.
    world.ShowSongs();
    EXPECT_FALSE(songs.DecisionBtn->interactable());
    EXPECT_TRUE(FrameShown(world, "Song1"));
    EXPECT_FALSE(world.Find("Jacket").get<bp::Button>()->interactable()) << "no cover to enlarge";
    // Had the old choice survived, this would count as the second tap on Song1 and would start it.
    world.TapSong("Song1");
    EXPECT_FALSE(world.FadingTo(SceneNames::Playgame)) << "the song is chosen anew, not started";
    EXPECT_EQ(world.Playing(), "clip1");
}

TEST(SongSelectJacket, TheJacketOpensTheChosenCoverOverADimScreenThatHoldsTheList) {
    SongSelectWorld world;
    MusicManager& songs = world.ShowSongs();
    world.TapSong("Song2");
    world.step();
    bp::Object& jacket = world.Find("Jacket");
    ASSERT_TRUE(jacket.get<bp::Button>()->interactable());
    EXPECT_EQ(jacket.get<bp::Image>()->sprite, songs.JacketExspansionImage->sprite);

    world.Tap(jacket);
    // The enlarged picture sits inside the popup, so its parent is the object that opens and
    // closes.
    bp::Object& panel = *songs.JacketExspansionImage->object().parent();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(world.Find("SongList").get<bp::ScrollRect>()->enabled()) << "the list is paused under the popup";
    world.step(60);
    // The touch is sent to the place of Song0 on the screen, not to its button, so whatever lies
    // on top there receives it.
    world.TapSong("Song0");
    EXPECT_EQ(songs.selectedName, "Song2") << "the dim screen takes the touch";

    world.Tap(*panel.child("Close"));
    // The popup gets a second of frames to close before it is checked; only then must the list
    // accept scrolling again.
    world.step(60);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(world.Find("SongList").get<bp::ScrollRect>()->enabled());
}

}  // namespace
}  // namespace songtest
