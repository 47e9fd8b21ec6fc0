// The song list view drawn off-screen with the game's own content, on a 9:16
// screen, a taller phone and a wider tablet: every control stays on the
// screen, the tabs keep to the top edge and the decision button to the
// bottom, and the list fills the height between them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SongSelectWorld.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/ui/Canvas.h"

namespace songtest {
namespace {

bp::RectF OnScreen(const bp::Object& object) { return object.get<bp::RectTransform>()->screenRect(); }

// The drawn pixel at a point of a part (fractions of its width and height from
// its bottom left) shows its picture's pixel there. The part's picture fills its box.
void ExpectShows(const bp::OffscreenTarget& target, const bp::Object& object, float fx, float fy, const char* part) {
    const auto* image = object.get<bp::Image>();
    ASSERT_TRUE(image && image->sprite) << part;
    const bp::Sprite& sprite = *image->sprite;
    const bp::RectI rect = sprite.rect();
    const bp::Color32 art = sprite.texture().pixel(rect.x + int(rect.width * fx), rect.y + int(rect.height * (1 - fy)));
    ASSERT_EQ(art.a, 255) << part << ": its picture is not opaque there";
    const bp::RectF box = OnScreen(object);
    const bp::Color32 drawn = target.pixelAtScreen({box.x + box.width * fx, box.y + box.height * fy});
    EXPECT_LE(std::abs(drawn.r - art.r) + std::abs(drawn.g - art.g) + std::abs(drawn.b - art.b), 24)
        << part << " drawn " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
}

TEST(SongSelectPicture, TheViewFitsNineBySixteenTallerPhonesAndTablets) {
    const struct { int width, height; } screens[] = {{540, 960}, {540, 1170}, {768, 1024}};
    for (const auto& screen : screens) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        SongSelectWorld world(SongSelectWorld::GameContent{}, screen.width, screen.height);
        bp::OffscreenTarget target(screen.width, screen.height);
        world.engine.addSystem(&target.renderer());
        MusicManager& songs = world.ShowSongs();
        ASSERT_EQ(songs.MusicBtnObjs.size(), 10u);
        world.TapSong(world.ButtonNames().front());
        world.step(40);

        const bp::RectF whole{0, 0, float(screen.width), float(screen.height)};
        for (const char* control : {"Back", "easy", "normal", "hard", "Jacket", "Decision"}) {
            const bp::RectF rect = OnScreen(world.Find(control));
            EXPECT_TRUE(rect.x >= -0.5f && rect.y >= -0.5f && rect.xMax() <= whole.width + 0.5f &&
                        rect.yMax() <= whole.height + 0.5f)
                << control << " leaves the screen";
        }
        EXPECT_NEAR(OnScreen(world.Find("Top")).yMax(), whole.height, 0.5f);
        EXPECT_NEAR(OnScreen(world.Find("Bottom")).y, 0, 0.5f);
        const bp::RectF list = OnScreen(world.Find("SongList"));
        EXPECT_NEAR(list.yMax(), OnScreen(world.Find("Top")).y, 0.5f);
        EXPECT_NEAR(list.y, OnScreen(world.Find("Bottom")).yMax(), 0.5f);
        const bp::RectF firstSong = OnScreen(world.SongButton(world.ButtonNames().front()));
        EXPECT_TRUE(firstSong.x >= list.x && firstSong.xMax() <= list.xMax()) << "a song button fits the list's width";

        ExpectShows(target, world.Find("Decision"), 0.15f, 0.5f, "decision button");
        ExpectShows(target, world.Part(world.ButtonNames().front(), MusicManager::COVER_IMAGE_NUM), 0.5f, 0.5f,
                    "first cover");
        ExpectShows(target, world.Find("Jacket"), 0.5f, 0.5f, "jacket");

        const auto shots = std::filesystem::path(BEATPURSE_BINARY_DIR) / "screens";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(target.savePng(shots / ("songselect-" + size + ".png")));
        world.engine.removeSystem(&target.renderer());
    }
}

}  // namespace
}  // namespace songtest
