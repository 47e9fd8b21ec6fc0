// The looks of the shop tiles when the home screen opens, for a new game and
// for saved games.
#include <gtest/gtest.h>

#include "game/home/HomeWorld.h"

namespace hometest {
namespace {

using ClothFlag::ClothPurchased;
using HouseFlag::HousePurchased;

// Each case describes a saved game as sets of owned bits and one selected house bit, together with
// the looks expected of some of its tiles. The test copies the sets into the game's data, opens
// the home screen, switches to the house view and compares the listed tiles, then the selected
// outfit, the house picture and the log. The data has to be in place before the screen opens,
// since the looks under test are those it opens with. Nothing is bought or tapped.
struct SavedShops {
    const char* name;
    int clothes;
    int houses;
    int selectedHouse;
    // Only the tiles listed here are compared, so a case names the ones that tell something and
    // leaves out the rest.
    std::vector<std::pair<ClothPurchased::ClothPurchasedBit, Look>> clothLooks;
    std::vector<std::pair<HousePurchased::HousePurchasedBit, Look>> houseLooks;
};

class ShopLooks : public ::testing::TestWithParam<SavedShops> {};

TEST_P(ShopLooks, OwnedTilesShowTheVeilLockedOnesTheLockAndTheStoredHouseIsSelected) {
    const SavedShops& c = GetParam();
    HomeWorld world;
    world.cm().ClothPurchasedFlag = ClothPurchased::ConvertToEnum(c.clothes);
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(c.houses);
    world.cm().HouseSelectedFlag = HousePurchased::ConvertToEnum(c.selectedHouse);
    world.OpenHome();
    // Switches the view directly instead of tapping the tab, so the result does not depend on the
    // button.
    world.views->ChangeView(HomeViewManager::HouseView);
    world.Settle();

    for (const auto& [flag, look] : c.clothLooks)
        EXPECT_EQ(HomeWorld::LookOf(world.clothTile(flag)), look) << ClothPurchased::ToString(flag);
    // A tile has a single look, and selected wins over owned: with the set 7 and the selection 4,
    // the third house is owned but must show kSelected.
    for (const auto& [flag, look] : c.houseLooks)
        EXPECT_EQ(HomeWorld::LookOf(world.houseTile(flag)), look) << HousePurchased::ToString(flag);
    // No case sets the outfit in use, so idol is expected whatever else is owned. The addresses
    // are compared, so it must be the very tile in the shop and not an equal one.
    EXPECT_EQ(world.cloth().SelectedProduct, &world.clothTile(ClothPurchased::idol))
        << "the outfit in use starts selected";
    EXPECT_TRUE(world.cloth().DecisionBtn->interactable());
    // The picture's path is built from the selected bit, so 4 must lead to the picture of
    // corrugatedboardC.
    EXPECT_EQ(HomeWorld::PathOf(world.house().ViewImage->sprite),
              "backdrop/home/" + HousePurchased::ToString(HousePurchased::ConvertToEnum(c.selectedHouse)));
    EXPECT_FALSE(world.errorLogged());
}

// The cases are a new game, a partly filled one and a full one. 1 | 512 | 1024 leaves a gap after
// the first outfit, to show that each tile reads its own bit and not a count: three outfits are
// owned, yet science, the second, stays locked. Houses are owned in order, so 7 is the first
// three. 2047 is all eleven outfit bits and 1023 all ten house bits, with 512, goldhouse,
// selected.
INSTANTIATE_TEST_SUITE_P(Saves, ShopLooks,
                         ::testing::Values(SavedShops{"NewGame",
                                                      1,
                                                      1,
                                                      1,
                                                      {{ClothPurchased::idol, kSelected},
                                                       {ClothPurchased::science, kLocked},
                                                       {ClothPurchased::baseball, kLocked}},
                                                      {{HousePurchased::corrugatedboardA, kSelected},
                                                       {HousePurchased::corrugatedboardB, kLocked},
                                                       {HousePurchased::goldhouse, kLocked}}},
                                           SavedShops{"OutfitsOutOfOrderThreeHouses",
                                                      1 | 512 | 1024,
                                                      7,
                                                      4,
                                                      {{ClothPurchased::idol, kSelected},
                                                       {ClothPurchased::science, kLocked},
                                                       {ClothPurchased::chef, kOwned},
                                                       {ClothPurchased::baseball, kOwned}},
                                                      {{HousePurchased::corrugatedboardA, kOwned},
                                                       {HousePurchased::corrugatedboardB, kOwned},
                                                       {HousePurchased::corrugatedboardC, kSelected},
                                                       {HousePurchased::retroA, kLocked}}},
                                           SavedShops{
                                               "Everything",
                                               2047,
                                               1023,
                                               512,
                                               {{ClothPurchased::idol, kSelected}, {ClothPurchased::baseball, kOwned}},
                                               {{HousePurchased::corrugatedboardA, kOwned},
                                                {HousePurchased::palatialresidenceC, kOwned},
                                                {HousePurchased::goldhouse, kSelected}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hometest
