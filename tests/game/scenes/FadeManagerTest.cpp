/*
 * Drives the fade between scenes one frame at a time and checks what it shows, which scene is
 * active and where touches go. A fade starts with FadeStart, covers the screen in FADE_IN, holds
 * in BLACK_OUT while the next scene loads, then uncovers the screen and returns to NONE. Most
 * tests step the engine until fadeNow() turns false and then look at the active scene. The last
 * group decodes in the background behind a gate, so that the test itself decides when the load
 * moves on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "game/scenes/SceneFlowFixture.h"
#include "platform/core/Time.h"
#include "platform/res/Resources.h"

namespace scenetest {
namespace {

// A frame of 1/60 s is a thirtieth of the half-second fade: (1/60) / 0.5 = 1/30.
constexpr float kStep = 1.0f / 30.0f;  // 60 fps at FADE_TIME 0.5

using FadeManagerTest = SceneFlowTest;

TEST_F(FadeManagerTest, BuildsAnInactiveOverlayWithTheLoadingImageOnTop) {
    FadeManager& fade = Launch();
    ASSERT_TRUE(fade.fadeCanvas);
    bp::Object& overlay = *fade.fadeCanvas;
    EXPECT_EQ(overlay.name, "FadeCanvas");
    EXPECT_EQ(overlay.parent(), &fade.object());
    EXPECT_FALSE(overlay.activeSelf());
    // The order of the children matters, as the loading image has to come last to lie on top.
    ASSERT_EQ(overlay.children().size(), 4u);
    EXPECT_EQ(overlay.children()[0]->name, "FadeBackImage");
    EXPECT_EQ(overlay.children()[1]->name, "FadeImage");
    EXPECT_EQ(overlay.children()[2].get(), &fade.tip->object());
    EXPECT_EQ(overlay.children()[3].get(), &fade.loading->object());
    EXPECT_EQ(fade.backGroundImage->sprite, back);
    EXPECT_TRUE(fade.fadeImg->preserveAspect);
    EXPECT_EQ(fade.mainCanvas.get(), bp::Engine::current().find("Canvas"));
    EXPECT_FALSE(fade.fadeNow());
}

TEST_F(FadeManagerTest, AFadeAskedForBeforeTheManagersFirstFrameStillChangesTheScene) {
    engine->scenes().load("Launch");
    step();  // the launch scene is built; its behaviours have not started
    auto& fade = *FadeManager::Find();
    // The picture does not exist yet, so FadeStart has to cope without what the manager's own
    // start would have set up.
    ASSERT_FALSE(fade.fadeImg);
    fade.FadeStart("Home");
    ASSERT_TRUE(fade.fadeNow());
    // Waits for both the new scene and the end of the fade, since the scene becomes active while
    // the overlay still covers it.
    for (int frame = 0; frame < 600 && (ActiveScene() != "Home" || fade.fadeNow()); ++frame) step();
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(fade.fadeNow());
    ASSERT_EQ(fade.object().children().size(), 1u) << "one overlay, not a second one at the manager's start";
}

TEST_F(FadeManagerTest, FadesInFrameByFrameLoadsTheSceneAndFadesOut) {
    FadeManager& fade = Launch();
    fade.FadeStart("Home");
    EXPECT_TRUE(fade.fadeNow());
    EXPECT_TRUE(fade.fadeCanvas->activeSelf());
    EXPECT_EQ(fade.fadeState, FadeManager::FADE_IN);
    EXPECT_FLOAT_EQ(Shown(fade), 0);

    // Fade in: the shown opacity rises by 1/30 per frame from 0.
    int frame = 0;
    // Starts one step below zero because the first frame shows 0: 0 - (-1/30) is the same step as
    // between later frames.
    float previous = -kStep;
    while (fade.fadeState == FadeManager::FADE_IN) {
        ASSERT_LT(frame, 40);
        step();
        ++frame;
        const float shown = Shown(fade);
        EXPECT_NEAR(shown - previous, kStep, 1e-4) << "frame " << frame;
        // The illustration, the tip and the loading mark wait for the backdrop to cover the screen.
        for (const bp::Image* front : {fade.fadeImg.get(), fade.tip.get(), fade.loading.get()})
            EXPECT_FLOAT_EQ(front->color.a, shown >= 1.0f ? 1.0f : 0.0f) << "frame " << frame;
        // BLACK_OUT follows exactly the frame that showed the picture fully.
        EXPECT_EQ(fade.fadeState == FadeManager::BLACK_OUT, shown >= 1.0f) << "frame " << frame;
        previous = shown;
    }
    // Opacities 0/30 to 30/30 make 31 frames; the tolerance of one allows for rounding in the sum.
    EXPECT_NEAR(frame, 31, 1);
    // The value is raised once more after the frame that showed the picture in full, which leaves
    // it about a step above 1.
    EXPECT_GT(fade.alphaValue, 1.0f);
    EXPECT_EQ(ActiveScene(), "Launch");

    // Fully shown while the scene loads; the old scene stays until then.
    while (fade.fadeState == FadeManager::BLACK_OUT) {
        ASSERT_LT(frame, 60);
        step();
        ++frame;
        // The step may have just left BLACK_OUT, and full opacity is only claimed for frames that
        // are still in it.
        if (fade.fadeState == FadeManager::BLACK_OUT) {
            EXPECT_FLOAT_EQ(Shown(fade), 1);
        }
    }
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_TRUE(bp::Log::contains("scene: Home"));

    // Fade out over the new scene, starting with a stretch at full opacity.
    previous = fade.alphaValue;
    // Follows alphaValue and not the shown opacity: the value starts above 1, where the picture
    // stays fully opaque while the value already falls.
    while (fade.fadeNow()) {
        ASSERT_LT(frame, 120);
        step();
        ++frame;
        EXPECT_NEAR(previous - fade.alphaValue, kStep, 1e-4);
        previous = fade.alphaValue;
        // The backdrop alone uncovers the new screen.
        for (const bp::Image* front : {fade.fadeImg.get(), fade.tip.get(), fade.loading.get()})
            EXPECT_FLOAT_EQ(front->color.a, 0) << "frame " << frame;
    }
    EXPECT_LE(fade.alphaValue, 0);
    EXPECT_FLOAT_EQ(Shown(fade), 0);
    EXPECT_EQ(fade.fadeState, FadeManager::NONE);
    EXPECT_FALSE(fade.fadeCanvas->activeSelf());
    // Both load flags have to be cleared, so that the next fade starts from the same state as this
    // one.
    EXPECT_FALSE(fade.isLoad);
    EXPECT_FALSE(fade.isFinishdLoad);
    // The Launch canvas went with its scene, so the manager must now hold the canvas of the new
    // active scene.
    EXPECT_EQ(fade.mainCanvas.get(), bp::Engine::current().find("Canvas"));
    EXPECT_EQ(&fade.mainCanvas->scene(), &engine->scenes().active());
}

TEST_F(FadeManagerTest, TouchesDuringAFadeReachTheOverlayNotTheScreenBelow) {
    FadeManager& fade = Launch();
    const bp::Vec2 centre{540, 960};
    fade.FadeStart("Home");
    // After three frames the backdrop shows only 2/30 of its opacity, yet it already has to catch
    // touches.
    step(3);
    bp::Object* hit = bp::EventSystem::raycast(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->parent(), fade.fadeCanvas.get());
    Tap(centre);
    EXPECT_EQ(launchClicks, 0);

    while (fade.fadeNow()) step();
    // The same point as before now reaches the button of the new scene, so the overlay no longer
    // blocks it.
    Tap(centre);
    EXPECT_EQ(homeClicks, 1);
}

TEST_F(FadeManagerTest, PicksTheIllustrationOfTheLanguage) {
    using L = Language::LanguageConst;
    FadeManager& fade = Launch();
    const struct {
        L::LanguageEnum language;
        std::shared_ptr<const bp::Sprite> expected;
    } cases[] = {{L::JAPAN, jp}, {L::ENGLISH, en}, {L::SIMPLE_CHINESE, simple}, {L::TRADITIONAL_CHINESE, traditional}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fade.SetProfileSprite(c.language);
        EXPECT_EQ(fade.fadeImg->sprite, c.expected);
    }
}

TEST_F(FadeManagerTest, FadeStartUsesTheStoredLanguageAndKeepsThePictureForAnUnknownValue) {
    FadeManager& fade = Launch();
    CommonManager* common = CommonManager::Instance();
    common->Language = Language::LanguageConst::ENGLISH;
    fade.FadeStart("Home");
    EXPECT_EQ(fade.fadeImg->sprite, en);
    EXPECT_EQ(fade.fadeImg->color, bp::Color::white().withAlpha(0));
    while (fade.fadeNow()) step();

    // 5 is none of the four languages that have a picture, so the English one from the fade before
    // has to stay.
    common->Language = Language::LanguageConst::ConvertToEnum(5);
    fade.FadeStart("Home");
    EXPECT_EQ(fade.fadeImg->sprite, en);
}

TEST_F(FadeManagerTest, ASecondFadeStartDuringAFadeIsIgnored) {
    FadeManager& fade = Launch();
    // Registered so that the second request could succeed; it is then turned down for coming
    // during a fade and not for an unknown name.
    engine->scenes().registerScene("Other", {{}, [](bp::Scene&) {}});
    fade.FadeStart("Home");
    step(5);
    fade.FadeStart("Other");
    EXPECT_EQ(fade.sceneName, "Home");
    EXPECT_EQ(fade.fadeState, FadeManager::FADE_IN);
    EXPECT_TRUE(bp::Log::contains("FadeStart(Other) ignored"));
    while (fade.fadeNow()) step();
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(bp::Log::contains("scene: Other"));
}

TEST_F(FadeManagerTest, AnUnknownSceneLeavesTheCurrentSceneRunningAndUncoversIt) {
    FadeManager& fade = Launch();
    fade.FadeStart("Nowhere");
    int frames = 0;
    // The limit turns a fade that never leaves BLACK_OUT into a failure instead of an endless
    // loop.
    while (fade.fadeNow() && frames < 200) {
        step();
        ++frames;
    }
    EXPECT_FALSE(fade.fadeNow());
    EXPECT_LT(frames, 200);
    EXPECT_TRUE(bp::Log::contains("scene is not registered: Nowhere"));
    EXPECT_EQ(ActiveScene(), "Launch");
    EXPECT_FALSE(fade.fadeCanvas->activeSelf());
    // The tap has to reach the button of the scene that stayed, which shows that the overlay is
    // out of the way.
    Tap({540, 960});
    EXPECT_EQ(launchClicks, 1);

    // The fade machine is whole again afterwards.
    fade.FadeStart("Home");
    while (fade.fadeNow()) step();
    EXPECT_EQ(ActiveScene(), "Home");
}

// A picture kind whose decoding waits until the test opens the gate, so the
// test decides when the background load reaches 0.9.
struct GatedAsset {};
// Atomic because the test writes it while the decoding thread reads it.
std::atomic<bool> gateOpen{false};

class FadeLoadTest : public SceneFlowTest {
protected:
    FadeLoadTest() : previousRoot(bp::Resources::root()) {
        // Closed again for each test, as the flag outlives the fixture and the destructor leaves
        // it open.
        gateOpen = false;
        std::ofstream(folder.path() / "slow.gate") << "x";
        bp::Resources::setRoot(folder.path());
        bp::Resources::registerDecoder<GatedAsset>({".gate"}, [](const std::filesystem::path&) {
            while (!gateOpen) std::this_thread::yield();
            return std::make_shared<const GatedAsset>();
        });
        // Decoding must run in the background: on the test's own thread the decoder would wait for
        // a gate that the same thread has yet to open.
        engine->scenes().setSynchronousDecoding(false);
        engine->scenes().registerScene("Slow", {{"slow.gate"}, [](bp::Scene&) {}});
    }
    ~FadeLoadTest() override {
        // Opened first, even after a failed assertion, so that a decoder still waiting can end
        // before the base fixture is torn down.
        gateOpen = true;
        bp::Resources::setRoot(previousRoot);
    }
    // The resource root is shared by the whole process, so the old one is kept and put back for
    // the tests that follow.
    std::filesystem::path previousRoot;
};

TEST_F(FadeLoadTest, ActivationIsAllowedOnTheFirstFrameTheLoadReachedNineTenths) {
    FadeManager& fade = Launch();
    fade.FadeStart("Slow");
    // The load operation is not there from the start of the fade; it appears once the screen is
    // covered, in BLACK_OUT.
    while (!fade.async) {
        ASSERT_LT(bp::Time::frameCount(), 100);
        step();
    }
    EXPECT_EQ(fade.fadeState, FadeManager::BLACK_OUT);
    // With the gate shut, ten frames must change nothing: the load stays below 0.9, the cover
    // stays opaque and the old scene stays active.
    for (int i = 0; i < 10; ++i) {
        step();
        EXPECT_LT(fade.async->progress(), 0.9f);
        EXPECT_FALSE(fade.async->allowSceneActivation);
        EXPECT_FLOAT_EQ(Shown(fade), 1);
        EXPECT_EQ(ActiveScene(), "Launch");
    }
    gateOpen = true;
    while (fade.async->progress() < 0.9f) std::this_thread::yield();
    // The load has reached 0.9, but no frame has run since, and activation is allowed only from
    // within the manager's frame.
    EXPECT_FALSE(fade.async->allowSceneActivation);
    // This one frame both allows the activation and makes the new scene active.
    step();
    EXPECT_TRUE(fade.async->allowSceneActivation);
    EXPECT_EQ(ActiveScene(), "Slow");
    while (fade.fadeNow()) step();
    EXPECT_FALSE(fade.fadeCanvas->activeSelf());
}

}  // namespace
}  // namespace scenetest
