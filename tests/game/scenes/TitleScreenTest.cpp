// The authored launch and title scenes with the game's own pictures, drawn
// off-screen: the title picture with its name, the start control over it,
// the plain backdrop alone uncovering it, a tip of the player's language on
// each loading picture, and a tap on the control fading on to the first
// tutorial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/scenes/FadeManager.h"
#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "game/state/StoreKeys.h"
#include "game/support/GameFixture.h"
#include "layouts/Scenes.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/EventSystem.h"

namespace {

// Compares channel by channel and ignores alpha; the tolerance is inclusive, so 250 against 226
// still passes at 24.
bool Near(bp::Color32 a, bp::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Runs the real scenes against state shared by the whole process: the resource root and cache, the
// clock source and the screen. Tests step the engine, then compare pixels of the off-screen target
// with the source pictures.
class TitleScreenTest : public gametest::GameTest {
protected:
    // The old root is saved in the initialiser list, before the body replaces it, so the
    // destructor can put it back.
    TitleScreenTest() : previousRoot(bp::Resources::root()) {
        ::setenv("LANG", "en_US.UTF-8", 1);
        bp::Resources::setRoot(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
        // Drops whatever was loaded under the previous root, so that the pictures come from the
        // assets folder just set.
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
        // Ties this clock to engine time, so waits depend on the frames stepped and not on the
        // speed of the machine.
        bp::MonotonicClock::useSource([] { return bp::Time::unscaledTime(); });
        engine->addSystem(&input);
        engine->addSystem(&events);
        engine->addSystem(audio.get());
        engine->addSystem(&target.renderer());
        layouts::RegisterScenes(engine->scenes());
        engine->scenes().setSynchronousDecoding(true);
        bp::Log::startCapture();
    }
    ~TitleScreenTest() override {
        // Taken out in reverse order of adding, while the members they point to still exist.
        engine->removeSystem(&target.renderer());
        engine->removeSystem(audio.get());
        engine->removeSystem(&events);
        engine->removeSystem(&input);
        bp::MonotonicClock::useSource({});
        // Emptied before the root goes back, so no picture of this fixture stays for the next
        // test.
        bp::Resources::clearCache();
        bp::Resources::setRoot(previousRoot);
    }

    // Runs from the launch scene until the title is shown and uncovered.
    FadeManager& RunToTitle() {
        engine->scenes().load(SceneNames::Launch);
        // The frame limits turn a load or fade that never ends into a failed expectation instead
        // of a hang.
        for (int i = 0; i < 600 && engine->scenes().active().name() != "Title"; ++i) step();
        EXPECT_EQ(engine->scenes().active().name(), "Title");
        FadeManager& fade = *FadeManager::Instance();
        for (int i = 0; i < 120 && fade.fadeNow(); ++i) step();
        EXPECT_FALSE(fade.fadeNow());
        // One more frame, begun with the fade already over, so that pixels read afterwards show
        // the bare title.
        step();
        return fade;
    }

    // The colour a picture of the title has at a point of the reference screen.
    static bp::Color32 ArtAt(const char* picture, bp::Vec2 reference, bp::RectF placed) {
        auto texture = bp::Resources::load<bp::Texture>(picture);
        // Reference y grows upwards while picture rows count from the top. For {540, 1560} on the
        // full screen, x is half the width and the row is (1920 - 1560) / 1920 = 0.1875 of the
        // height. The point must lie left of the right edge and above the bottom edge of the
        // placed rectangle, or the index runs one past the picture.
        const int x = static_cast<int>((reference.x - placed.x) / placed.width * texture->width());
        const int yFromTop =
            static_cast<int>((placed.y + placed.height - reference.y) / placed.height * texture->height());
        return texture->pixel(x, yFromTop);
    }

    std::filesystem::path previousRoot;
    bp::Input input;
    bp::EventSystem events;
    std::unique_ptr<bp::AudioSystem> audio = bp::AudioSystem::createVirtual();
    // Half the reference size each way, so one drawn pixel covers 2 × 2 reference units; scaling
    // is one reason the colour checks need a tolerance.
    bp::OffscreenTarget target{540, 960};
};

TEST_F(TitleScreenTest, ShowsTheTitlePictureWithItsNameAndTheStartControl) {
    RunToTitle();
    const bp::RectF fullScreen{0, 0, 1080, 1920};
    // Points on the game's name: the pink outline and the white letters.
    for (bp::Vec2 point : {bp::Vec2{150, 1580}, bp::Vec2{540, 1560}, bp::Vec2{880, 1600}}) {
        SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
        EXPECT_TRUE(Near(target.pixelAtReference(point), ArtAt("Title/title", point, fullScreen), 24));
    }
    // The start control: 630 × 210 centred 700 below the middle, with its caption.
    const bp::RectF button{540 - 315, 960 - 700 - 105, 630, 210};
    // The control spans x 225 to 855 and y 155 to 365, so this point is on its middle line, 75 in
    // from the left edge.
    const bp::Vec2 plate{300, 260};
    EXPECT_TRUE(Near(target.pixelAtReference(plate), ArtAt("UI/Button/pink", plate, button), 24));
    // Without this, a title picture of nearly the same colour here would satisfy the check above
    // with no control drawn.
    EXPECT_FALSE(Near(target.pixelAtReference(plate), ArtAt("Title/title", plate, fullScreen), 8));
    int captionPixels = 0;
    // Takes 120 samples along the middle line, x 300 to 776. Those far from the bare plate's
    // colour count as caption; the wider tolerance of 40 keeps scaling differences out of the
    // count.
    for (float x = 300; x < 780; x += 4) {
        const bp::Color32 c = target.pixelAtReference({x, 260});
        if (!Near(c, ArtAt("UI/Button/pink", {x, 260}, button), 40)) ++captionPixels;
    }
    EXPECT_GT(captionPixels, 10);
    EXPECT_TRUE(bp::Log::contains("scene: Title"));
}

// While the loading picture goes, the screen shows the title through the
// plain backdrop alone: no loading mark, tip or girl fading over "Tap to Start".
TEST_F(TitleScreenTest, OnlyThePlainBackdropFadesAwayOverTheTitle) {
    // RunToTitle is not used here because it would step through the very fade this test samples.
    engine->scenes().load(SceneNames::Launch);
    for (int i = 0; i < 600 && engine->scenes().active().name() != "Title"; ++i) step();
    FadeManager& fade = *FadeManager::Instance();
    // The loading mark, the tip, and the girl's face on the illustration.
    const std::vector<bp::Vec2> points{{540, 200}, {540, 348}, {500, 1000}, {700, 200}};
    // The backdrop's alpha and the colours drawn, both taken after the same step.
    struct Seen {
        float backdrop;
        std::vector<bp::Color32> drawn;
    };
    std::vector<Seen> fading;
    for (int i = 0; i < 120 && fade.fadeNow(); ++i) {
        step();
        if (fade.fadeState != FadeManager::FADE_OUT) continue;
        Seen seen{fade.backGroundImage->color.a, {}};
        for (bp::Vec2 p : points) seen.drawn.push_back(target.pixelAtReference(p));
        fading.push_back(seen);
    }
    ASSERT_FALSE(fade.fadeNow());
    // With few or no samples the comparisons below would prove nothing.
    ASSERT_GT(fading.size(), 10u);
    step();
    const bp::RectF fullScreen{0, 0, 1080, 1920};
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Read after the fade, as the uncovered colour that every sample is blended from; the
        // title must therefore stay still at these points.
        const bp::Color32 title = target.pixelAtReference(points[k]);
        const bp::Color32 back = ArtAt("Title/loadingBack", points[k], fullScreen);
        for (const Seen& seen : fading) {
            const float a = seen.backdrop;
            // A plain alpha blend: with a = 0.25, back 200 and title 100 a channel gives 50 + 75 =
            // 125. Anything else still visible over the title would pull the drawn colour away
            // from this.
            const bp::Color32 expected{static_cast<std::uint8_t>(a * back.r + (1 - a) * title.r),
                                       static_cast<std::uint8_t>(a * back.g + (1 - a) * title.g),
                                       static_cast<std::uint8_t>(a * back.b + (1 - a) * title.b), 255};
            EXPECT_TRUE(Near(seen.drawn[k], expected, 12))
                << "point " << k << " at backdrop " << a << " shows " << int(seen.drawn[k].r) << ","
                << int(seen.drawn[k].g) << "," << int(seen.drawn[k].b);
        }
    }
}

TEST_F(TitleScreenTest, EachLoadShowsAnotherTipInThePlayersLanguage) {
    FadeManager& fade = RunToTitle();
    // Set before the first FadeStart below, so that all three loads run in English.
    CommonManager::Instance()->Language = Language::LanguageConst::ENGLISH;
    std::vector<std::string> tips;
    std::set<std::vector<int>> drawings;
    for (int load = 0; load < 3; ++load) {
        fade.FadeStart(SceneNames::Title);
        for (int i = 0; i < 120 && fade.fadeState == FadeManager::FADE_IN; ++i) step();
        // The tip is read once the fade-in has ended and before the picture starts to go, so it is
        // not caught half transparent.
        ASSERT_EQ(fade.fadeState, FadeManager::BLACK_OUT);
        ASSERT_TRUE(fade.tip->sprite);
        tips.push_back(fade.tip->sprite->resourcePath());
        EXPECT_TRUE(tips.back().starts_with("TextImage/English/loadingTip")) << tips.back();
        // The tip's drawn pixels, as a fingerprint of its words.
        std::vector<int> drawn;
        // 20 rows of 130 samples. Only the channel sum is kept, which is enough to tell one text
        // from another.
        for (float y = 290; y < 410; y += 6)
            for (float x = 150; x < 930; x += 6) {
                const bp::Color32 c = target.pixelAtReference({x, y});
                drawn.push_back(c.r + c.g + c.b);
            }
        drawings.insert(drawn);
        // Saves the pictures for viewing only when the variable names a folder; the result of the
        // test does not depend on it.
        if (const char* folder = std::getenv("BEATPURSE_SHOTS"))
            target.savePng(std::filesystem::path(folder) / ("loading-" + std::to_string(load) + ".png"));
        // Lets this load finish, so the next FadeStart does not meet a running fade.
        for (int i = 0; i < 400 && fade.fadeNow(); ++i) step();
    }
    // A set drops duplicates, so a repeated tip would leave fewer than three entries.
    EXPECT_EQ(std::set<std::string>(tips.begin(), tips.end()).size(), 3u) << "three loads, three tips";
    EXPECT_EQ(drawings.size(), 3u) << "each tip reads differently on screen";
}

TEST_F(TitleScreenTest, PlaysTheTitleMusic) {
    RunToTitle();
    auto* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->bgmSpeaker);
    ASSERT_TRUE(sound->bgmSpeaker->clip());
    // Compares the clip objects, not their sound data, so it relies on a repeated load returning
    // the clip already held.
    EXPECT_EQ(sound->bgmSpeaker->clip(), bp::Resources::load<bp::AudioClip>("BGM/TitleTheme"));
}

TEST_F(TitleScreenTest, TheStartControlLeadsTheFirstLaunchIntoTheTutorial) {
    FadeManager& fade = RunToTitle();
    // The stored value must be 1 before the tap, so that the 2 checked below is the work of the
    // tap.
    ASSERT_EQ(store->getInt(Common::SystemConst::Init), 1);
    // The centre of the start control, converted because injected input takes screen positions
    // while the pixel checks take reference ones.
    const bp::Vec2 start = bp::Screen::fromReference({540, 260});
    bp::Input::injectPointer(start, true, 1);
    step();
    bp::Input::injectPointer(start, false, 1.05);
    step();
    EXPECT_TRUE(fade.fadeNow());
    // The target is already known when the fade starts; the scene itself changes later, as the
    // last lines check.
    EXPECT_EQ(fade.sceneName, "Playgame");
    EXPECT_EQ(store->getInt(Common::SystemConst::Init), 2);
    // The loading picture covers the title once it is fully shown.
    for (int i = 0; i < 60 && fade.fadeState == FadeManager::FADE_IN; ++i) step();
    EXPECT_FLOAT_EQ(fade.fadeImg->color.a, 1);
    // 20 units in from the left and top edges, well away from the start control and the area where
    // the tip is drawn.
    const bp::Vec2 corner{20, 1900};
    EXPECT_TRUE(Near(target.pixelAtReference(corner), ArtAt("Title/loadingBack", corner, {0, 0, 1080, 1920}), 24));
    for (int i = 0; i < 200 && fade.fadeNow(); ++i) step();
    EXPECT_EQ(engine->scenes().active().name(), "Playgame");
}

}  // namespace
