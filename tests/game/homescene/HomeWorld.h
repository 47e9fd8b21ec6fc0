#pragma once
// The whole game on the headless backend with the committed assets: launch,
// title, home, play and bonus scenes as the player meets them, with taps on
// points of the 1080 × 1920 screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "game/scenes/FadeManager.h"
#include "game/support/HeadlessGame.h"
#include "game/support/NoMissingReferences.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentRoot.h"

class HomeWorld : public HeadlessGame {
public:
    static constexpr float kTapSeconds = 0.05f;

    HomeWorld() {
        ::setenv("LANG", "en_US.UTF-8", 1);
        bp::Screen::setSize(1080, 1920);
        bp::Log::startCapture();
        engine.addSystem(&physics);
        launch();
    }
    ~HomeWorld() { engine.removeSystem(&physics); }

    std::string sceneName() { return engine.scenes().active().name(); }
    FadeManager* fade() {
        bp::Object* object = engine.find("FadeManager");
        return object ? object->get<FadeManager>() : nullptr;
    }
    // The scene a fade is under way to; empty while none is.
    std::string fadingTo() {
        FadeManager* manager = fade();
        return manager && manager->fadeNow() ? manager->sceneName : std::string();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    bool runUntil(const std::function<bool()>& condition, int limit = 3000) {
        for (int i = 0; i < limit && !condition(); ++i) engine.frame(kFrame);
        return condition();
    }
    // Runs until no fade is under way and the scene is the named one.
    bool arriveAt(const std::string& scene, int limit = 3000) {
        return runUntil([&] { return fadingTo().empty() && sceneName() == scene; }, limit);
    }
    // Loads a scene straight away, as the fade would, and runs its first frames.
    void open(const char* scene) {
        engine.scenes().load(scene);
        frames(2);
    }

    // A press and release at a point of the screen, as a finger would.
    void tap(bp::Vec2 at) {
        bp::Input::injectPointer(at, true, bp::MonotonicClock::now());
        frames(1);
        bp::Input::injectPointer(at, false, bp::MonotonicClock::now() + kTapSeconds);
        frames(3);
    }
    // Taps the centre of the named object's rectangle on the screen.
    void tapObject(const char* name) {
        bp::Object* object = engine.find(name);
        ASSERT_NE(object, nullptr) << name;
        tap(object->get<bp::RectTransform>()->screenRect().center());
    }
    bp::Button* button(const char* name) {
        bp::Object* object = engine.find(name);
        return object ? object->get<bp::Button>() : nullptr;
    }

    ContentRoot content;
    bp::PhysicsWorld physics;
    NoMissingReferences references;
};
