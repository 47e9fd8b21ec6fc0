// The home frame and shops on screens of other shapes, and the start-up check
// of the references the shops cannot work without.
#include <gtest/gtest.h>

#include "game/home/HomeWorld.h"
#include "game/state/RequiredReference.h"
#include "game/support/GameFixture.h"

namespace hometest {
namespace {

using ClothFlag::ClothPurchased;
using HouseFlag::HousePurchased;

// The rectangle is in screen pixels with y growing upwards, so y is the bottom edge and yMax() the
// top one. The transform is used unchecked, so the object must have one.
bp::RectF ScreenRectOf(const bp::Object& object) { return object.get<bp::RectTransform>()->screenRect(); }

// Half a pixel of slack absorbs rounding in the layout: on a screen 1080 wide a right edge at
// 1080.4 passes and one at 1080.6 fails.
bool Inside(const bp::RectF& rect, bp::Vec2 screen) {
    constexpr float slack = 0.5f;
    return rect.x >= -slack && rect.y >= -slack && rect.xMax() <= screen.x + slack && rect.yMax() <= screen.y + slack;
}

class HomeFits : public ::testing::TestWithParam<bp::Vec2> {};

TEST_P(HomeFits, EveryTileAndButtonIsOnScreenWithTheMoneyAtTheTopAndTheShopAtTheBottom) {
    const bp::Vec2 screen = GetParam();
    HomeWorld world(screen);
    world.OpenHome();
    // Each shop view is opened once before anything is measured, and the outfit view is left
    // showing. The house tiles are therefore measured while hidden, which is why the searches
    // below pass true.
    world.views->ChangeView(HomeViewManager::HouseView);
    world.Settle();
    world.views->ChangeView(HomeViewManager::ClothView);
    world.Settle();

    std::vector<const bp::Object*> controls;
    for (const auto* tile : world.views->clothView->getInChildren<ClothProduct>(true))
        controls.push_back(&tile->object());
    for (const auto* tile : world.views->houseView->getInChildren<HouseProduct>(true))
        controls.push_back(&tile->object());
    // Without this count the loop over the controls would still pass if the searches found no
    // tiles, since it would then check only the three buttons.
    EXPECT_EQ(controls.size(), 21u);
    for (const char* name : {"ToHouse", "Decision"}) controls.push_back(&world.button(*world.views->clothView, name));
    controls.push_back(&world.button(*world.views->houseView, "ToCloth"));
    const bp::RectF money = ScreenRectOf(world.button(*world.views->homeView, "Money"));
    const bp::RectF plate = ScreenRectOf(world.button(*world.views->homeView, "NamePlate"));
    const bp::RectF girl = ScreenRectOf(world.button(*world.views->homeView, "Girl"));
    for (const bp::Object* control : controls) {
        const bp::RectF rect = ScreenRectOf(*control);
        EXPECT_TRUE(Inside(rect, screen)) << control->name;
        EXPECT_LE(rect.yMax(), girl.center().y) << control->name << " stays below the girl's middle";
    }
    for (const bp::RectF& rect : {money, plate, girl}) EXPECT_TRUE(Inside(rect, screen));
    // The smaller of the two ratios to 1080x1920 is the size of one layout unit. At 720x1600 they
    // are 0.667 and 0.833, so the 20 unit margin is about 13.3 pixels and the money's top edge is
    // expected near 1586.7. At 1536x2048 the height decides, with 1.067.
    const float unit = screen.x / 1080 < screen.y / 1920 ? screen.x / 1080 : screen.y / 1920;
    EXPECT_NEAR(money.yMax(), screen.y - 20 * unit, 2) << "the money keeps to the top edge";
    EXPECT_GE(plate.y, girl.center().y);
    EXPECT_LE(plate.yMax(), money.y);
    EXPECT_NEAR(ScreenRectOf(world.button(*world.views->clothView, "Panel")).y, 20 * unit, 2)
        << "the shop keeps to the bottom edge";
}

// Sizes become names such as 720x1600, because a test name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, HomeFits,
                         ::testing::Values(bp::Vec2{1080, 1920}, bp::Vec2{1080, 2340}, bp::Vec2{720, 1600},
                                           bp::Vec2{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });

class HomeWiring : public gametest::GameTest {};

TEST_F(HomeWiring, AShopWithoutItsReferencesNamesEachMissingFieldAtStart) {
    // The capture begins before the objects are built, so nothing logged while they are created or
    // started is lost.
    bp::Log::startCapture();
    // The count is compared as a difference, so references reported missing before this point do
    // not disturb the result.
    const int before = RequiredReference::MissingCount();
    engine->build([] {
        bp::Object::create("CommonManager").add<CommonManager>();
        bp::Object::create("Loose").add<ClothManager>();
    });
    step();
    EXPECT_TRUE(bp::Log::contains("ClothManager: DecisionBtn is not set"));
    EXPECT_TRUE(bp::Log::contains("ClothManager: BuyBtn is not set"));
    EXPECT_FALSE(bp::Log::contains("ClothManager: CommonManager is not set"));
    EXPECT_EQ(RequiredReference::MissingCount() - before, 9)
        << "every field of the popup, the views, the wallet and the button";
}

}  // namespace
}  // namespace hometest
