// The home screen drawn off-screen with the game's own pictures: the girl in
// her home look, the lock on a tile not yet bought, and the buy popup above
// the screen, naming a house in the player's language.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/home/HomeWorld.h"
#include "game/support/DrawnPixels.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace hometest {
namespace {

using ClothFlag::ClothPurchased;

// Tests tap their way through the home screen and compare single drawn pixels with the source
// pictures, so each check follows a Settle() that lets the last change finish drawing.
class HomePicture : public ::testing::Test {
protected:
    HomePicture() { world.engine.addSystem(&target.renderer()); }
    // Members are destroyed in reverse order, target before world. The renderer has to leave the
    // engine here, or the engine would still hold it after it is gone.
    ~HomePicture() override { world.engine.removeSystem(&target.renderer()); }

    // The drawn pixel at the centre of an image shows the centre of its picture.
    void expectCentreShows(const bp::Image& image, const char* part) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the later parts
        // are still checked.
        ASSERT_TRUE(image.sprite) << part;
        const bp::Sprite& sprite = *image.sprite;
        const bp::RectI rect = sprite.rect();
        // The sprite's rectangle is a region of its texture, so the centre is offset by its
        // corner: x 100 and width 50 read column 125.
        const bp::Color32 art = sprite.texture().pixel(rect.x + rect.width / 2, rect.y + rect.height / 2);
        // A see-through centre would let whatever lies behind it mix into the drawn colour, and
        // the comparison would mean nothing.
        ASSERT_EQ(art.a, 255) << part << ": the centre of its picture is not opaque";
        const bp::RectF screen = bp::Canvas::rootOf(image.object())->canvasToScreen(image.canvasRect());
        const bp::Color32 drawn = target.pixelAtScreen(screen.center());
        // The differences of the three channels are added up: 8 off in each makes 24 and passes, 9
        // in each makes 27 and fails.
        EXPECT_LE(std::abs(drawn.r - art.r) + std::abs(drawn.g - art.g) + std::abs(drawn.b - art.b), 24)
            << part << " drawn " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b) << " art " << int(art.r)
            << "," << int(art.g) << "," << int(art.b);
    }
    // Keeps the picture in the folder BEATPURSE_SHOTS names, when set.
    void save(const char* name) {
        if (const char* folder = std::getenv("BEATPURSE_SHOTS")) target.savePng(std::filesystem::path(folder) / name);
    }

    HomeWorld world;
    bp::OffscreenTarget target{1080, 1920};
};

TEST_F(HomePicture, TheGirlTheLockAndTheBuyPopupAreDrawnWhereTheLayoutPutsThem) {
    world.OpenHome();
    world.Settle();
    save("home.png");
    expectCentreShows(*world.cloth().ViewImage, "girl");
    expectCentreShows(*world.clothTile(ClothPurchased::science).rock, "lock");

    world.Tap(world.clothTile(ClothPurchased::baseball).object());
    world.Settle();
    save("popup.png");
    expectCentreShows(*world.cloth().PopupImage, "popup picture");

    // The popup lies above the screen, so it is closed before the button beneath it is tapped.
    world.Tap(world.button(world.popupPanel(), "Close"));
    world.Settle();
    world.Tap(world.button(*world.views->clothView, "ToHouse"));
    world.Settle();
    save("houses.png");
    expectCentreShows(*world.houseTile(HouseFlag::HousePurchased::retroA).rock, "house lock");
}

TEST_F(HomePicture, TheHouseBuyPopupNamesTheHouseInThePlayersLanguage) {
    // The language is set before the home screen opens, so the screen starts in it.
    world.cm().Language = Language::LanguageConst::ENGLISH;
    world.OpenHome();
    world.Settle();
    // An outfit has no name on the popup.
    world.Tap(world.clothTile(ClothPurchased::baseball).object());
    world.Settle();
    ASSERT_TRUE(world.cloth().PopupName);
    // This is the name image of the house shop, looked at while an outfit's popup is open. It has
    // to be off there, or a house name would show over an outfit.
    const bp::Image& name = *world.house().PopupName;
    EXPECT_FALSE(name.enabled());
    const auto drawnOverName = [&] {
        return gametest::DrawnOver(target, bp::Canvas::rootOf(name.object())->canvasToScreen(name.canvasRect()), 3);
    };
    // The baseline is taken with the popup open but the name off, over the same area that is
    // sampled again for each house.
    const auto nameless = drawnOverName();
    world.Tap(world.button(world.popupPanel(), "Close"));
    world.Settle();
    world.Tap(world.button(*world.views->clothView, "ToHouse"));
    world.Settle();

    // Neither house has been bought, so a tap opens the popup instead of choosing the house. Each
    // round closes it again so that the next tile can be reached.
    for (const auto house : {HouseFlag::HousePurchased::corrugatedboardB, HouseFlag::HousePurchased::goldhouse}) {
        const std::string houseName = HouseFlag::HousePurchased::ToString(house);
        SCOPED_TRACE(houseName);
        world.Tap(world.houseTile(house).object());
        world.Settle();
        ASSERT_TRUE(world.popupOpen());
        EXPECT_TRUE(name.enabled());
        EXPECT_EQ(HomeWorld::PathOf(name.sprite), "TextImage/English/" + houseName);
        // The sprite path alone would not show that the name is visible, since it could be hidden
        // behind the popup. The drawn samples must also differ from the nameless ones.
        EXPECT_GT(gametest::Differing(drawnOverName(), nameless), 100) << "the name is drawn over the popup";
        save(("house-popup-" + houseName + ".png").c_str());
        world.Tap(world.button(world.popupPanel(), "Close"));
        world.Settle();
    }
}

}  // namespace
}  // namespace hometest
