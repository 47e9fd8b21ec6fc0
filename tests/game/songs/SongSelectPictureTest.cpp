// The song list view drawn off-screen with the game's own content, on a 9:16
// screen, a taller phone and a wider tablet: every control stays on the
// screen, the tabs keep to the top edge and the decision button to the
// bottom, and the list fills the height between them; each song's title
// plate is drawn in the player's language and follows a switch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SongSelectWorld.h"
#include "game/settings/LanguageManager.h"
#include "game/support/DrawnPixels.h"
#include "layouts/SceneData.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/ui/Canvas.h"

namespace songtest {
namespace {

bp::RectF OnScreen(const bp::Object& object) { return object.get<bp::RectTransform>()->screenRect(); }
std::string PathOf(const std::shared_ptr<const bp::Sprite>& sprite) { return sprite ? sprite->resourcePath() : ""; }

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

TEST(SongSelectPicture, EachTitlePlateIsDrawnInThePlayersLanguage) {
    SongSelectWorld world(SongSelectWorld::GameContent{}, 540, 960);
    bp::OffscreenTarget target(540, 960);
    world.engine.addSystem(&target.renderer());
    world.cm->Language = Language::LanguageConst::ENGLISH;
    MusicManager& songs = world.ShowSongs();
    world.step(5);
    const auto plate = [&](const std::string& song) -> const bp::Image& {
        return *world.Part(song, MusicManager::MUSIC_NAME_NUM).get<bp::Image>();
    };
    const auto drawn = [&](const bp::Image& image) { return gametest::DrawnOver(target, OnScreen(image.object())); };
    for (const auto& [name, button] : songs.MusicBtnObjs) {
        SCOPED_TRACE(name);
        const bp::Image& shown = plate(name);
        ASSERT_TRUE(shown.sprite);
        EXPECT_TRUE(shown.sprite->resourcePath().starts_with("TextImage/English/song")) << shown.sprite->resourcePath();
    }
    // A song with a Japanese name reads otherwise in English.
    const std::string japaneseNamed = "マジカルラジカル";
    ASSERT_EQ(PathOf(plate(japaneseNamed).sprite), "TextImage/English/songMagicalRadical");
    const auto english = drawn(plate(japaneseNamed));
    if (const char* folder = std::getenv("BEATPURSE_SHOTS"))
        target.savePng(std::filesystem::path(folder) / "songs-en.png");

    layouts::SceneLanguage().ChangeLanguage(Language::LanguageConst::JAPAN);
    world.step();
    EXPECT_EQ(PathOf(plate(japaneseNamed).sprite), "TextImage/Japan/songMagicalRadical");
    const auto japanese = drawn(plate(japaneseNamed));
    EXPECT_GT(gametest::Differing(english, japanese), 50) << "the drawn title changed with the language";
    world.engine.removeSystem(&target.renderer());
}

}  // namespace
}  // namespace songtest
