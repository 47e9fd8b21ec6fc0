// The play screen drawn off-screen with the game's own pictures: the beat
// point and the two play buttons stand where the layout puts them, in the
// outfit worn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/play/PlayManager.h"
#include "game/support/HeadlessGame.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// Runs the game without a window but with a real renderer, whose pixels can be read back and
// compared with the picture files.
class PlayPicture : public ::testing::Test, public HeadlessGame {
protected:
    PlayPicture() {
        bp::Resources::setRoot(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
        // Resources outlive a single test, so pictures loaded under another root have to go before
        // the real assets are used.
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
        // The renderer joins the engine before the launch, so it is there from the first frame.
        engine.addSystem(&target.renderer());
        launch();
    }
    // The target is a member of this class and is destroyed before the engine in the base class.
    // The engine must let go of its renderer first.
    ~PlayPicture() override { engine.removeSystem(&target.renderer()); }

    // The hard chart of the fourth song in an outfit, drawn once its music runs.
    PlayManager& play(int outfit) {
        cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(3);
        cm().MusicDifficulty = MusicNum::MusicNumber::hard;
        cm().ClothNum = outfit;
        engine.scenes().load("Playgame");
        PlayManager* manager = nullptr;
        // The manager is looked up again after each frame, because it appears only once the scene
        // has loaded. The bound of 400 ends the wait if the music does not start.
        for (int i = 0; i < 400 && !(manager && manager->isPlaying); ++i) {
            engine.frame(kFrame);
            manager = engine.findOfType<PlayManager>();
        }
        EXPECT_TRUE(manager && manager->isPlaying);
        // One more frame, so that the target shows the screen with the music running.
        engine.frame(kFrame);
        return *manager;
    }

    // The drawn pixel at the centre of a part shows the centre of its picture.
    void expectCentreShows(bp::Vec2 screenCentre, const bp::Sprite& sprite, const char* part) {
        // A sprite may be just a part of its texture, so the centre is counted from the corner of
        // its rectangle.
        const bp::RectI rect = sprite.rect();
        const bp::Color32 art = sprite.texture().pixel(rect.x + rect.width / 2, rect.y + rect.height / 2);
        // A translucent pixel would be mixed with whatever lies behind it, and the comparison
        // would say nothing about the part.
        ASSERT_EQ(art.a, 255) << part << ": the centre of its picture is not opaque";
        const bp::Color32 drawn = target.pixelAtScreen(screenCentre);
        // The differences of the three channels are added up, so 8 in each is just accepted. That
        // leaves room for scaling but not for another picture.
        EXPECT_LE(std::abs(drawn.r - art.r) + std::abs(drawn.g - art.g) + std::abs(drawn.b - art.b), 24)
            << part << " drawn " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b) << " art " << int(art.r)
            << "," << int(art.g) << "," << int(art.b);
    }

    static bp::Vec2 centreOf(const char* name, bp::Engine& engine) {
        auto* image = engine.find(name)->get<bp::Image>();
        // canvasRect() is in canvas units, while the pixels are read in screen units, so the
        // rectangle is converted first.
        const bp::RectF rect = bp::Canvas::rootOf(image->object())->canvasToScreen(image->canvasRect());
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    // Half of the 1080 × 1920 screen in each direction.
    bp::OffscreenTarget target{540, 960};
};

TEST_F(PlayPicture, TheBeatPointAndBothButtonsAreDrawnWhereTheyStand) {
    for (int outfit : {0, 3}) {
        PlayManager& manager = play(outfit);
        const auto beat = manager.BeatPoint->get<bp::SpriteRenderer>()->sprite;
        ASSERT_NE(beat, nullptr);
        const bp::Vec2 beatOnScreen = bp::Camera::main()->worldToScreen(manager.BeatPoint->worldPosition());
        EXPECT_NEAR(beatOnScreen.x, target.width() / 2.0f, 1) << "the beat point is centred";
        expectCentreShows(beatOnScreen, *beat, "beat point");

        const auto note = bp::Resources::load<bp::Sprite>("Play/Button/note_normal");
        ASSERT_NE(note, nullptr);
        // Compares pointers, not pictures: load() has to hand out the same sprite for the same
        // path.
        EXPECT_EQ(manager.notebtn->get<bp::Image>()->sprite, note);
        expectCentreShows(centreOf("NoteButton", engine), *note, "note button");

        const char* looks[] = {"Play/Button/ojama_idol_normal", "Play/Button/ojama_kindergarten_normal"};
        // The obstacle button follows the outfit, idol for 0 and kindergarten for 3, while the
        // note button is the same for both.
        const auto ojama = bp::Resources::load<bp::Sprite>(looks[outfit == 0 ? 0 : 1]);
        ASSERT_NE(ojama, nullptr);
        EXPECT_EQ(manager.ojamabtn->get<bp::Image>()->sprite, ojama) << outfit;
        expectCentreShows(centreOf("OjamaButton", engine), *ojama, "obstacle button");

        // Checks only how the parts stand to each other, so the layout may shift a little without
        // breaking the test.
        const bp::Vec2 noteAt = centreOf("NoteButton", engine), ojamaAt = centreOf("OjamaButton", engine);
        EXPECT_LT(noteAt.x, beatOnScreen.x);
        EXPECT_GT(ojamaAt.x, beatOnScreen.x);
        EXPECT_LT(noteAt.y, beatOnScreen.y);
    }
}

}  // namespace
