/*
 * Sets up a two-scene game in memory for tests that derive from SceneFlowTest. The constructor
 * only registers the scene builders; loading a scene runs its builder, which creates the objects
 * and hands the fixture's own sprites and click counters to them. LaunchScene or Launch comes
 * first, since it creates the fade manager the tests work with. Tap then sends a press and a
 * release through the input and event systems to whichever button is on screen, and the two
 * counters tell which scene received it.
 */
#pragma once
// A launch scene with the persistent managers and a fade manager whose
// pictures are tiny distinct sprites, a "Home" scene, input and the event
// system on a 1080 × 1920 screen, at 60 frames per second.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/scenes/FadeManager.h"
#include "game/state/CommonManager.h"
#include "game/support/GameFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenetest {

// Each call makes a new object, so the pictures can be told apart by pointer although all are the
// same white pixel.
inline std::shared_ptr<const bp::Sprite> TinySprite() {
    return std::make_shared<bp::Sprite>(
        std::make_shared<bp::Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}));
}

// A scene "Canvas" with one full-screen button that counts its clicks.
inline bp::Button& ScreenWithButton(int& clicks) {
    bp::Object& canvas = bp::Object::create("Canvas");
    canvas.add<bp::Canvas>();
    canvas.add<bp::GraphicRaycaster>();
    bp::Object& below = bp::Object::create("below", &canvas);
    below.add<bp::RectTransform>().stretch();
    below.add<bp::Image>();
    auto& button = below.add<bp::Button>();
    // The counter is held by reference and must outlive the button; the fixture passes its own
    // members.
    button.onClick.add([&clicks] { ++clicks; });
    return button;
}

class SceneFlowTest : public gametest::GameTest {
protected:
    SceneFlowTest() {
        bp::Screen::setSize(1080, 1920);
        engine->addSystem(&input);
        engine->addSystem(&events);
        engine->scenes().setSynchronousDecoding(true);
        // The builder runs at load time, not here, so a derived class's override of BuildLaunch is
        // the one called.
        engine->scenes().registerScene("Launch", {{}, [this](bp::Scene&) { BuildLaunch(); }});
        engine->scenes().registerScene("Home", {{}, [this](bp::Scene&) { ScreenWithButton(homeClicks); }});
        bp::Log::startCapture();
    }
    ~SceneFlowTest() override {
        // The systems are members of this class, so they leave the engine before they are
        // destroyed.
        engine->removeSystem(&events);
        engine->removeSystem(&input);
    }

    virtual void BuildLaunch() {
        bp::Object::create("CommonManager").add<CommonManager>();
        ScreenWithButton(launchClicks);
        bp::Object& fadeObject = bp::Object::create("FadeManager");
        auto& fade = fadeObject.add<FadeManager>();
        fade.fadeSprite_jp = jp;
        fade.fadeSprite_en = en;
        fade.fadeSprite_ch_simple = simple;
        fade.fadeSprite_ch_traditional = traditional;
        fade.fadeBackSprite = back;
        bp::Object& loadingObject = bp::Object::create("Loading", &fadeObject);
        loadingObject.add<bp::RectTransform>();
        fade.loading = &loadingObject.add<bp::Image>();
        bp::Object& tipObject = bp::Object::create("Tip", &fadeObject);
        tipObject.add<bp::RectTransform>();
        fade.tip = &tipObject.add<bp::Image>();
        fade.tipCaptions = {"tipA", "tipB", "tipC"};
    }

    // Loads the launch scene and runs its first frame.
    FadeManager& LaunchScene() {
        // The lookup is by name and the result is used unchecked: an override of BuildLaunch must
        // still create an object "FadeManager" carrying that component.
        engine->scenes().load("Launch");
        step(2);
        return *bp::Engine::current().find("FadeManager")->get<FadeManager>();
    }
    FadeManager& Launch() {
        FadeManager& fade = LaunchScene();
        // Set after the first frames have run; 0.5 seconds is 30 frames at 60 per second.
        fade.FADE_TIME = 0.5f;
        return fade;
    }

    static float Shown(const FadeManager& fade) { return fade.backGroundImage->color.a; }
    std::string ActiveScene() const { return engine->scenes().active().name(); }

    void Tap(bp::Vec2 at) {
        // Press and release each get a frame of their own. The clock moves only between them: the
        // first tap is stamped 10 and 10.05, and the next press again 10.05.
        bp::Input::injectPointer(at, true, clock);
        step();
        bp::Input::injectPointer(at, false, clock += 0.05);
        step();
    }

    bp::Input input;
    bp::EventSystem events;
    double clock = 10;
    int launchClicks = 0;
    int homeClicks = 0;
    std::shared_ptr<const bp::Sprite> jp = TinySprite(), en = TinySprite(), simple = TinySprite(),
                                      traditional = TinySprite(), back = TinySprite();
};

}  // namespace scenetest
