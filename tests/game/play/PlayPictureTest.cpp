// The play screen drawn off-screen with the game's own pictures: the beat
// point and the two play buttons stand where the layout puts them, in the
// outfit worn; the resume count-down's digits over the still field; the
// give-up question in the player's language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/play/PlayManager.h"
#include "game/play/ResumeCountdown.h"
#include "game/state/CommonManager.h"
#include "game/support/DrawnPixels.h"
#include "game/support/HeadlessGame.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// Runs the game with a renderer that draws into an off-screen picture. play() brings the play
// screen up, and the tests then compare pixels of `target` with the sprites or with earlier
// pixels.
class PlayPicture : public ::testing::Test, public HeadlessGame {
protected:
    PlayPicture() {
        bp::Resources::setRoot(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
        // Pictures loaded under another root may still be cached, so the cache is emptied after
        // the root changes and before the game launches.
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
        engine.addSystem(&target.renderer());
        launch();
    }
    // The engine belongs to a base class and outlives `target`, so the renderer has to be taken
    // out before the member is destroyed.
    ~PlayPicture() override { engine.removeSystem(&target.renderer()); }

    // The hard chart of the fourth song in an outfit, drawn once its music runs.
    PlayManager& play(int outfit) {
        cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(3);
        cm().MusicDifficulty = MusicNum::MusicNumber::hard;
        cm().ClothNum = outfit;
        engine.scenes().load("Playgame");
        PlayManager* manager = nullptr;
        // The manager is looked up again after each frame, since it appears with the scene and
        // starts playing later. 400 frames bound the wait.
        for (int i = 0; i < 400 && !(manager && manager->isPlaying); ++i) {
            engine.frame(kFrame);
            manager = engine.findOfType<PlayManager>();
        }
        // ASSERT needs a function returning void, so EXPECT is used here.
        EXPECT_TRUE(manager && manager->isPlaying);
        engine.frame(kFrame);
        return *manager;
    }

    // The drawn pixel at the centre of a part shows the centre of its picture.
    void expectCentreShows(bp::Vec2 screenCentre, const bp::Sprite& sprite, const char* part) {
        // The sprite may be a part of a larger texture, so its centre is counted from the corner
        // of its rect.
        const bp::RectI rect = sprite.rect();
        const bp::Color32 art = sprite.texture().pixel(rect.x + rect.width / 2, rect.y + rect.height / 2);
        // Through a half-transparent centre the background would show and the colours could not be
        // compared.
        ASSERT_EQ(art.a, 255) << part << ": the centre of its picture is not opaque";
        const bp::Color32 drawn = target.pixelAtScreen(screenCentre);
        // The differences of the three channels are added up, so 24 allows for instance 8 in each,
        // enough for small losses in scaling.
        EXPECT_LE(std::abs(drawn.r - art.r) + std::abs(drawn.g - art.g) + std::abs(drawn.b - art.b), 24)
            << part << " drawn " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b) << " art " << int(art.r)
            << "," << int(art.g) << "," << int(art.b);
    }

    static bp::Vec2 centreOf(const char* name, bp::Engine& engine) {
        auto* image = engine.find(name)->get<bp::Image>();
        // The rect is in the units of the root canvas and has to be converted before it can be
        // compared with positions in `target`.
        const bp::RectF rect = bp::Canvas::rootOf(image->object())->canvasToScreen(image->canvasRect());
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    // Keeps the picture in the folder BEATPURSE_SHOTS names, when set.
    void save(const std::string& name) const {
        if (const char* folder = std::getenv("BEATPURSE_SHOTS")) target.savePng(std::filesystem::path(folder) / name);
    }

    bp::OffscreenTarget target{540, 960};
};

TEST_F(PlayPicture, TheBeatPointAndBothButtonsAreDrawnWhereTheyStand) {
    for (int outfit : {0, 3}) {
        PlayManager& manager = play(outfit);
        const auto beat = manager.beatPoint->get<bp::SpriteRenderer>()->sprite;
        ASSERT_NE(beat, nullptr);
        const bp::Vec2 beatOnScreen = bp::Camera::main()->worldToScreen(manager.beatPoint->worldPosition());
        // The target is 540 wide, so the beat point belongs at 270, within a pixel.
        EXPECT_NEAR(beatOnScreen.x, target.width() / 2.0f, 1) << "the beat point is centred";
        expectCentreShows(beatOnScreen, *beat, "beat point");

        const auto note = bp::Resources::load<bp::Sprite>("Play/Button/note_normal");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(manager.noteButton->get<bp::Image>()->sprite, note);
        expectCentreShows(centreOf("NoteButton", engine), *note, "note button");

        const char* looks[] = {"Play/Button/ojama_idol_normal", "Play/Button/ojama_kindergarten_normal"};
        // Outfit 0 wears the idol look, outfit 3 the kindergarten one. Going through both shows
        // that the button follows the outfit, while the note button keeps its picture.
        const auto ojama = bp::Resources::load<bp::Sprite>(looks[outfit == 0 ? 0 : 1]);
        ASSERT_NE(ojama, nullptr);
        EXPECT_EQ(manager.obstacleButton->get<bp::Image>()->sprite, ojama) << outfit;
        expectCentreShows(centreOf("OjamaButton", engine), *ojama, "obstacle button");

        const bp::Vec2 noteAt = centreOf("NoteButton", engine), ojamaAt = centreOf("OjamaButton", engine);
        EXPECT_LT(noteAt.x, beatOnScreen.x);
        EXPECT_GT(ojamaAt.x, beatOnScreen.x);
        EXPECT_LT(noteAt.y, beatOnScreen.y);
    }
}

// Resuming shows "3", "2", "1" on the combo's backing over the field that
// stands still: each digit draws its own pixels, the picture behind the
// digit is the same at every step.
TEST_F(PlayPicture, TheResumeCountdownShowsEachDigitOverTheStillField) {
    PlayManager& manager = play(0);
    // Lets the song run on for a second, so that the field is in the middle of play when it is
    // stopped.
    for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    manager.PausePlay();
    engine.frame(kFrame);
    manager.ResumePlay();
    const ResumeCountdown& countdown = *manager.countdown;
    const bp::RectF sign =
        bp::Canvas::rootOf(*countdown.sign)->canvasToScreen(countdown.sign->get<bp::Image>()->canvasRect());
    // The sign's pixels, and those of a strip of the field beside it.
    auto pixels = [&](bp::RectF area) {
        // Takes every third pixel and leaves out a border of 2, so an area 100 wide gives 32
        // samples a row, from 2 to 95.
        std::vector<bp::Color32> drawn;
        for (float y = area.y + 2; y < area.y + area.height - 2; y += 3)
            for (float x = area.x + 2; x < area.x + area.width - 2; x += 3)
                drawn.push_back(target.pixelAtScreen({x, y}));
        return drawn;
    };
    // A strip of the sign's size, 1.5 heights away in y. That leaves a gap of half a height, so
    // the changing digit cannot reach into it.
    const bp::RectF field{sign.x, sign.y - sign.height * 1.5f, sign.width, sign.height};
    std::vector<std::vector<bp::Color32>> signs;
    std::vector<bp::Color32> fieldAtFirst;
    for (const char* digit : {"3", "2", "1"}) {
        while (countdown.Counting() && countdown.digit->text() != digit) engine.frame(kFrame);
        // One more frame draws the digit the loop has just found. The check after it also catches
        // a count-down that ended without showing this digit.
        engine.frame(kFrame);
        ASSERT_EQ(countdown.digit->text(), digit);
        save(std::string("resume-countdown-") + digit + ".png");
        signs.push_back(pixels(sign));
        // The strip taken at "3" is the reference for "2" and "1", and the match must be exact.
        if (fieldAtFirst.empty()) fieldAtFirst = pixels(field);
        else EXPECT_EQ(pixels(field), fieldAtFirst) << "the field beside the sign moved at " << digit;
    }
    EXPECT_NE(signs[0], signs[1]);
    EXPECT_NE(signs[1], signs[2]);
    // The first and last digit need their own check: both may differ from "2" and still be alike.
    EXPECT_NE(signs[0], signs[2]);
}

TEST_F(PlayPicture, GivingUpAsksAQuestionInThePlayersLanguage) {
    // Chosen before the scene loads, so the popups are built with the English pictures.
    cm().Language = Language::LanguageConst::ENGLISH;
    PlayManager& manager = play(0);
    manager.PausePlay();
    engine.frame(kFrame);
    // Finds the image named Title inside a popup. It throws when there is none, because a
    // reference has to be returned and a null cannot stand for failure.
    const auto titleOf = [&](const char* popup) -> const bp::Image& {
        for (const bp::Image* image : engine.find(popup)->getInChildren<bp::Image>(true))
            if (image->object().name == "Title") return *image;
        throw std::runtime_error(std::string(popup) + " has no title");
    };
    const auto drawnOver = [&](const bp::Image& image) {
        return gametest::DrawnOver(target, bp::Canvas::rootOf(image.object())->canvasToScreen(image.canvasRect()));
    };
    // The pixels are kept now, because the click on GiveUp puts the question in place of the pause
    // title.
    const auto paused = drawnOver(titleOf("PausePopup"));
    engine.find("GiveUp")->get<bp::Button>()->onClick.invoke();
    engine.frame(kFrame);
    const bp::Image& question = titleOf("GiveUpConfirm");
    ASSERT_TRUE(question.sprite);
    EXPECT_EQ(question.sprite->resourcePath(), "TextImage/English/giveUpAsk");
    save("give-up-asked.png");
    // More than 40 differing pixels are asked for, so a few stray ones do not pass for a new
    // picture. The resource path alone would not prove that it was drawn.
    EXPECT_GT(gametest::Differing(drawnOver(question), paused), 40) << "the question is drawn where Pause was";
}

}  // namespace
