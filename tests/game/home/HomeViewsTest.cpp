// The home screen's views: where it opens, the view switches behind the
// panel fade, moving on by tapping the chosen house or outfit again, and the
// girl's look by the grade of the chosen house.
#include <gtest/gtest.h>

#include "game/home/HomeWorld.h"
#include "game/settings/LanguageManager.h"

namespace hometest {
namespace {

using ClothFlag::ClothPurchased;
using HouseFlag::HousePurchased;

// One flag for each view, compared as a whole, so a check also catches a view that should have
// been hidden. The stream operator lets a failure print the views by name.
struct Shown {
    bool home, cloth, house, music;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "home " << s.home << " cloth " << s.cloth << " house " << s.house << " music " << s.music;
}
// activeInHierarchy() is used so that a view counts as shown only when its parents are active too.
Shown ShownViews(const HomeViewManager& views) {
    return {views.homeView->activeInHierarchy(), views.clothView->activeInHierarchy(),
            views.houseView->activeInHierarchy(), views.musicView->activeInHierarchy()};
}
// The home view stays on with either shop, as it holds the parts they share, and goes off only for
// the song list.
constexpr Shown kClothShown{true, true, false, false};
constexpr Shown kHouseShown{true, false, true, false};
constexpr Shown kMusicShown{false, false, false, true};

// The same world is opened twice. The first opening uses up the flag, so the second has to land on
// the outfit view; a flag left set would lead to the songs again.
TEST(HomeStart, TheMusicFlagOpensTheSongListOnceThenTheOutfitViewAgain) {
    HomeWorld world;
    world.cm().musicFlag = true;
    world.OpenHome();
    EXPECT_EQ(ShownViews(*world.views), kMusicShown);
    EXPECT_EQ(world.views->currentView, world.views->musicView);
    EXPECT_FALSE(world.cm().musicFlag);

    world.OpenHome();
    EXPECT_EQ(ShownViews(*world.views), kClothShown);
    EXPECT_EQ(world.views->currentView, world.views->clothView);
    EXPECT_FALSE(world.errorLogged());
}

// A button, the view it is tapped in and the views expected afterwards. The name also becomes the
// test's name, so it may hold only letters, digits and underscores.
struct SwitchCase {
    const char* name;
    const char* view;  // the view holding the button
    const char* button;
    Shown after;
};

class ViewSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ViewSwitch, TheButtonShowsItsViewBehindAFadeThatEndsHidden) {
    const SwitchCase& c = GetParam();
    HomeWorld world;
    world.OpenHome();
    // The home screen opens on the outfit view, so a button of the house view can be tapped only
    // after switching there and letting that fade end.
    if (std::string(c.view) == "HouseView") {
        world.views->ChangeView(HomeViewManager::HouseView);
        world.Settle();
    }
    bp::Object& from = std::string(c.view) == "HouseView" ? *world.views->houseView : *world.views->clothView;
    world.Tap(world.button(from, c.button));
    // There is no Settle() between the tap and these checks: the views have already changed while
    // the fade panel is still up. The same views are checked again once the panel is gone, so the
    // end of the fade may not change them.
    EXPECT_EQ(ShownViews(*world.views), c.after);
    EXPECT_TRUE(world.views->FadeView->PanelObj->activeSelf()) << "the new view comes out of black";
    world.Settle();
    EXPECT_FALSE(world.views->FadeView->PanelObj->activeSelf());
    EXPECT_EQ(ShownViews(*world.views), c.after);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ViewSwitch,
                         ::testing::Values(SwitchCase{"ToHouse", "ClothView", "ToHouse", kHouseShown},
                                           SwitchCase{"ToCloth", "HouseView", "ToCloth", kClothShown},
                                           SwitchCase{"Decision", "ClothView", "Decision", kMusicShown}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HomeTaps, TappingTheChosenOutfitAgainOpensTheSongList) {
    HomeWorld world;
    // 1 | 512 sets bits 0 and 9, so the chef outfit, number 9, is owned and a tap chooses it
    // without a popup.
    world.cm().ClothPurchasedFlag = ClothPurchased::ConvertToEnum(1 | 512);
    world.OpenHome();
    ClothProduct& chef = world.clothTile(ClothPurchased::chef);
    world.Tap(chef.object());
    world.Settle();
    EXPECT_EQ(HomeWorld::LookOf(chef), kSelected);
    EXPECT_EQ(world.cm().ClothNum, 9);
    EXPECT_EQ(HomeWorld::PathOf(world.cloth().ViewImage->sprite), "character/chefA");
    EXPECT_TRUE(world.cloth().DecisionBtn->interactable());
    // The first tap only chooses the outfit and must leave the view as it is. The second tap, on
    // the tile now selected, is what moves on.
    EXPECT_EQ(ShownViews(*world.views), kClothShown);
    EXPECT_FALSE(world.store.hasKey("ClothNum")) << "the outfit is not stored";

    world.Tap(chef.object());
    world.Settle();
    EXPECT_EQ(ShownViews(*world.views), kMusicShown);
}

TEST(HomeTaps, TappingTheChosenHouseAgainOpensTheOutfitView) {
    HomeWorld world;
    // The value 3 sets the two lowest bits, which makes corrugatedboardB owned but not yet chosen.
    // Its first tap is therefore a new choice and its second one a repeat.
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(3);
    world.OpenHome();
    world.views->ChangeView(HomeViewManager::HouseView);
    world.Settle();
    world.Tap(world.houseTile(HousePurchased::corrugatedboardB).object());
    world.Settle();
    EXPECT_EQ(ShownViews(*world.views), kHouseShown) << "a new choice stays in the house view";
    world.Tap(world.houseTile(HousePurchased::corrugatedboardB).object());
    world.Settle();
    EXPECT_EQ(ShownViews(*world.views), kClothShown);
}

// Two states are kept apart here: the selection in the outfit shop, which is cleared along with
// its tile's look and the decision button, and ClothNum, which stays 9. The girl's picture changes
// to the home look of the house's grade, though the chef outfit is still the one stored in
// ClothNum.
TEST(HomeTaps, ChoosingAHouseClearsTheOutfitChoiceOnScreenButKeepsTheOutfitWorn) {
    HomeWorld world;
    world.cm().ClothPurchasedFlag = ClothPurchased::ConvertToEnum(1 | 512);
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(1023);
    world.OpenHome();
    ClothProduct& chef = world.clothTile(ClothPurchased::chef);
    world.Tap(chef.object());
    world.Tap(world.button(*world.views->clothView, "ToHouse"));
    world.Settle();
    world.Tap(world.houseTile(HousePurchased::retroB).object());
    world.Settle();
    EXPECT_EQ(world.cloth().SelectedProduct, nullptr);
    EXPECT_EQ(HomeWorld::LookOf(chef), kOwned);
    EXPECT_FALSE(world.cloth().DecisionBtn->interactable());
    EXPECT_EQ(world.cm().ClothNum, 9);
    EXPECT_EQ(HomeWorld::PathOf(world.cloth().ViewImage->sprite), "character/homeGrade1");
}

// The police outfit is not owned, so the tap opens the buy popup, and yet the decision button
// comes on. The popup is closed before the switch to the houses. After the house is tapped there
// is no Settle(), so the button must be off without waiting for animations.
TEST(HomeTaps, ALockedOutfitTurnsTheDecisionButtonOnAndChoosingAHouseTurnsItOff) {
    HomeWorld world;
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(3);
    world.OpenHome();
    world.Tap(world.clothTile(ClothPurchased::police).object());
    world.Settle();
    EXPECT_TRUE(world.cloth().DecisionBtn->interactable());
    world.Tap(world.button(world.popupPanel(), "Close"));
    world.Settle();
    world.views->ChangeView(HomeViewManager::HouseView);
    world.Settle();
    world.Tap(world.houseTile(HousePurchased::corrugatedboardB).object());
    EXPECT_FALSE(world.cloth().DecisionBtn->interactable());
}

// The language changes after a new house has been chosen, so the plate has to be redrawn for
// corrugatedboardB. A plate that remembered only the house it opened with would go back to
// corrugatedboardA.
TEST(HomeTaps, TheNamePlateOfANewlyChosenHouseFollowsALanguageChange) {
    HomeWorld world;
    world.cm().Language = Language::LanguageConst::JAPAN;
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(3);
    world.OpenHome();
    EXPECT_EQ(HomeWorld::PathOf(world.house().houseName->sprite), "TextImage/Japan/corrugatedboardA");
    world.views->ChangeView(HomeViewManager::HouseView);
    world.Settle();
    world.Tap(world.houseTile(HousePurchased::corrugatedboardB).object());
    EXPECT_EQ(HomeWorld::PathOf(world.house().houseName->sprite), "TextImage/Japan/corrugatedboardB");
    world.engine.find("LanguageManager")
        ->get<LanguageManager>()
        ->ChangeLanguage(Language::LanguageConst::SIMPLE_CHINESE);
    EXPECT_EQ(HomeWorld::PathOf(world.house().houseName->sprite), "TextImage/SimpleChinese/corrugatedboardB");
}

// A saved state and the outfit it should lead to. clothes is the set of owned outfits as bits,
// clothNum the number of the worn one, and worn the same outfit as an enum value, so the last two
// must agree: 9 goes with chef.
struct InUseCase {
    const char* name;
    int clothes;
    int clothNum;
    HousePurchased::HousePurchasedBit house;
    ClothPurchased::ClothPurchasedBit worn;
};

class OutfitInUse : public ::testing::TestWithParam<InUseCase> {};

// Whatever house is stored, the home screen opens with the outfit she wears
// selected and shown, and one tap on the decision button reaches the songs.
TEST_P(OutfitInUse, IsSelectedAtStartSoTheDecisionButtonLeadsToTheSongsAtOnce) {
    const InUseCase& c = GetParam();
    HomeWorld world;
    // The whole save is put in place before OpenHome(), because the selection under test is made
    // when the screen starts. All ten houses are owned, so the chosen one is always among them.
    world.cm().ClothPurchasedFlag = ClothPurchased::ConvertToEnum(c.clothes);
    world.cm().ClothNum = c.clothNum;
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(1023);
    world.cm().HouseSelectedFlag = c.house;
    world.OpenHome();
    EXPECT_EQ(world.cloth().SelectedProduct, &world.clothTile(c.worn));
    EXPECT_EQ(HomeWorld::LookOf(world.clothTile(c.worn)), kSelected);
    // The expected path is built from the outfit's name, for example character/chefA. It shows
    // that she opens in her outfit and not in the home look that choosing a house gives her.
    EXPECT_EQ(HomeWorld::PathOf(world.cloth().ViewImage->sprite),
              "character/" + ClothPurchased::ToString(c.worn) + "A");
    EXPECT_EQ(world.cm().ClothNum, c.clothNum);
    world.Tap(world.button(*world.views->clothView, "Decision"));
    world.Settle();
    EXPECT_EQ(ShownViews(*world.views), kMusicShown);
    EXPECT_FALSE(world.errorLogged());
}

// 1 owns only the first outfit, idol. 2047 sets the eleven lowest bits, so it includes baseball,
// number 10, whose bit is 1024.
INSTANTIATE_TEST_SUITE_P(
    Saves, OutfitInUse,
    ::testing::Values(InUseCase{"NewGame", 1, 0, HousePurchased::corrugatedboardA, ClothPurchased::idol},
                      InUseCase{"ChefInTheGoldHouse", 1 | 512, 9, HousePurchased::goldhouse, ClothPurchased::chef},
                      InUseCase{"BaseballInRetroB", 2047, 10, HousePurchased::retroB, ClothPurchased::baseball}),
    [](const auto& info) { return std::string(info.param.name); });

// Several houses share one grade, and the grade is the number at the end of the picture's name:
// retroA and retroC both lead to homeGrade1.
struct GradeCase {
    HousePurchased::HousePurchasedBit house;
    int grade;
};

class HomeGrades : public ::testing::TestWithParam<GradeCase> {};

TEST_P(HomeGrades, TheGirlAtHomeWearsThePictureOfHerHousesGradeOnceAHouseIsChosen) {
    const GradeCase& c = GetParam();
    HomeWorld world;
    // 1023 sets ten bits, one for each house, so every tap below chooses a house instead of
    // opening the buy popup.
    world.cm().HousePurchasedFlag = HousePurchased::ConvertToEnum(1023);
    world.OpenHome();
    world.views->ChangeView(HomeViewManager::HouseView);
    world.Settle();
    world.Tap(world.houseTile(c.house).object());
    EXPECT_EQ(HomeWorld::PathOf(world.cloth().ViewImage->sprite), "character/homeGrade" + std::to_string(c.grade));
}

// The house a new game starts in, corrugatedboardA, is not among the cases: it is already chosen,
// so a tap on it would count as a repeat and lead to the outfit view.
INSTANTIATE_TEST_SUITE_P(Houses, HomeGrades,
                         ::testing::Values(GradeCase{HousePurchased::corrugatedboardB, 0},
                                           GradeCase{HousePurchased::corrugatedboardC, 0},
                                           GradeCase{HousePurchased::retroA, 1}, GradeCase{HousePurchased::retroC, 1},
                                           GradeCase{HousePurchased::palatialresidenceA, 2},
                                           GradeCase{HousePurchased::palatialresidenceC, 2},
                                           GradeCase{HousePurchased::goldhouse, 3}),
                         [](const auto& info) { return HousePurchased::ToString(info.param.house); });

}  // namespace
}  // namespace hometest
