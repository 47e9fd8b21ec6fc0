// The outfit tiles' voices: a bought outfit speaks once for each new choice;
// a locked one makes the popup sound and leaves the voice alone.
#include <gtest/gtest.h>

#include "game/home/HomeWorld.h"

namespace hometest {
namespace {

using ClothFlag::ClothPurchased;
using Names = std::vector<std::string>;

// Each case is a row of taps played in one world, so the outfit chosen by an earlier tap decides
// what a later one sounds. The player owns idol and chef and has no money. The sounds still
// playing right after a tap are compared with the step's list, and an empty list means that the
// tap must be silent.
struct VoiceStep {
    ClothPurchased::ClothPurchasedBit tapped;
    Names heard;
};

struct VoiceCase {
    const char* name;
    std::vector<VoiceStep> taps;
};

class OutfitVoices : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(OutfitVoices, EachNewChoiceSpeaksOnce) {
    HomeWorld world;
    world.cm().ClothPurchasedFlag = ClothPurchased::ConvertToEnum(ClothPurchased::idol | ClothPurchased::chef);
    world.cm().MoneyNum = 0;
    world.OpenHome();
    for (const VoiceStep& step : GetParam().taps) {
        // Tiles are tapped at the centre of their rectangle on the screen, so the outfit view has
        // to be showing, with its fade over.
        if (!world.views->clothView->activeSelf()) {
            world.views->ChangeView(HomeViewManager::ClothView);
            world.Settle();
        }
        // The tap on pet leaves the popup open; it is closed here so that the next step, chef,
        // starts from the bare tiles.
        if (world.popupOpen()) {
            world.Tap(world.button(world.popupPanel(), "Close"));
            world.Settle();
        }
        world.Tap(world.clothTile(step.tapped).object());
        EXPECT_EQ(world.effects(), step.heard) << ClothPurchased::ToString(step.tapped);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, OutfitVoices,
    ::testing::Values(
        VoiceCase{"SameOutfitTwice", {{ClothPurchased::idol, {"idol"}}, {ClothPurchased::idol, {}}}},
        VoiceCase{
            "TwoOutfits",
            {{ClothPurchased::idol, {"idol"}}, {ClothPurchased::chef, {"chef"}}, {ClothPurchased::idol, {"idol"}}}},
        VoiceCase{
            "LockedBetween",
            {{ClothPurchased::chef, {"chef"}}, {ClothPurchased::pet, {"pushButton"}}, {ClothPurchased::chef, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hometest
