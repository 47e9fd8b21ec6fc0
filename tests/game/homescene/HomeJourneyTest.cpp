// A returning player's round through the game with its own scenes, assets and
// taps: title, home, the second house bought, an outfit chosen, a song
// chosen and played to its bonus stage, the result panel home again; what
// was bought and earned is in the save at once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/bonus/BonusSweep.h"
#include "game/home/HomeViewManager.h"
#include "game/homescene/HomeWorld.h"
#include "game/play/DirectPlay.h"
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/scenes/SceneNames.h"
#include "game/state/StoreKeys.h"
#include "platform/store/SettingsStore.h"

namespace {

namespace SystemConst = Common::SystemConst;

TEST(HomeJourney, TitleHomeHouseOutfitSongBonusAndHomeAgain) {
    HomeWorld world;
    ASSERT_TRUE(world.arriveAt(SceneNames::Title));
    // Past the tutorial, with money saved up.
    world.store.setInt(SystemConst::Init, 2);
    world.store.setInt(SystemConst::Money, 6000);
    world.cm().MoneyNum = 6000;
    world.tapObject("start");
    ASSERT_TRUE(world.arriveAt(SceneNames::Home));
    world.frames(60);

    world.tapObject("ToHouse");
    world.frames(60);
    world.tapObject("corrugatedboardB");
    world.tapObject("Buy");
    world.frames(30);
    EXPECT_EQ(world.store.getInt(SystemConst::Money), 1000);
    EXPECT_EQ(world.store.getInt(SystemConst::PurchasedHouse), 1 | 2);
    EXPECT_EQ(world.store.getInt(SystemConst::SelectedHouse), 2);

    world.tapObject("ToCloth");
    world.frames(60);
    world.tapObject("idol");
    world.tapObject("Decision");
    world.frames(60);
    auto* views = world.engine.findOfType<HomeViewManager>();
    ASSERT_NE(views, nullptr);
    ASSERT_EQ(views->currentView.get(), views->musicView.get()) << "the outfit's decision opens the song list";

    DirectPlay::Settings autoplay;
    autoplay.startsSong = false;
    autoplay.autoplay = true;
    DirectPlay::Create(autoplay);
    BonusSweep::Create();
    world.tapObject("MusicBtn");
    world.tapObject("MusicBtn");
    EXPECT_EQ(world.fadingTo(), SceneNames::Playgame);
    ASSERT_TRUE(world.arriveAt(SceneNames::Playgame));
    ASSERT_TRUE(world.arriveAt(SceneNames::Bonusgame, 60 * 150)) << "the autoplayed song clears";
    auto* result = world.engine.findOfType<Resultdisplay>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(world.runUntil([&] { return result->gameClear->GetBool("display"); }, 60 * 120));
    world.frames(60);
    const int earned = world.store.getInt(SystemConst::Money) - 1000;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(world.store.getInt(SystemConst::EASY_CLEAR), 1);

    world.tapObject("ToHome");
    ASSERT_TRUE(world.arriveAt(SceneNames::Home));
    EXPECT_EQ(world.store.getInt(SystemConst::SelectedHouse), 2);
    EXPECT_EQ(world.cm().MoneyNum, 1000 + earned);
}

}  // namespace
