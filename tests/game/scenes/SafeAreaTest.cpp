// Every control of every screen lies inside the part of the picture that a
// notch and rounded corners leave free, on a 9:16 phone, a taller phone and a
// tablet: the walk covers each scene's whole widget tree, hidden popups and
// views included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/RankingDialogPaths.h"
#include "game/play/Resultdisplay.h"
#include "game/scenes/SceneNames.h"
#include "game/support/HeadlessGame.h"
#include "game/support/NoMissingReferences.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "support/ContentRoot.h"

namespace {

struct Device {
    const char* name;
    int width, height;
    bp::ScreenInsets insets;
};

// A notch of 120 pixels at the top and corners of radius 100.
constexpr bp::ScreenInsets kNotchAndCorners{120, 0, 0, 0, 100};

class SafeAreaWorld : public HeadlessGame {
public:
    explicit SafeAreaWorld(const Device& device) {
        ::setenv("LANG", "en_US.UTF-8", 1);
        bp::Screen::setSize(device.width, device.height);
        bp::Screen::setInsets(device.insets);
        engine.addSystem(&physics);
        launch();
    }
    ~SafeAreaWorld() {
        engine.removeSystem(&physics);
        bp::Screen::setInsets({});
        bp::Screen::setSize(1080, 1920);
    }

    void open(const char* scene) {
        engine.scenes().load(scene);
        for (int i = 0; i < 3; ++i) engine.frame(kFrame);
        ASSERT_EQ(engine.scenes().active().name(), scene);
    }

    // Shows the scene's result panel as the end of a performance does, and
    // lets it pop in (it is scaled down while hidden).
    void showResult() {
        auto* result = engine.findOfType<Resultdisplay>();
        ASSERT_NE(result, nullptr);
        for (int i = 0; i < 600 && !result->gameClear->GetBool("display"); ++i) {
            result->ResultDisplay();
            engine.frame(kFrame);
        }
        ASSERT_TRUE(result->gameClear->GetBool("display"));
        for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    }

    ContentRoot content;
    bp::PhysicsWorld physics;
    NoMissingReferences references;
};

// A point of the screen (origin bottom left) under an inset or outside the
// rounded outline of the picture.
bool Covered(bp::Vec2 p, const Device& device) {
    const bp::ScreenInsets& in = device.insets;
    const float w = float(device.width), h = float(device.height), r = in.cornerRadius, slack = 0.5f;
    if (p.x < in.left - slack || p.y < in.bottom - slack || p.x > w - in.right + slack || p.y > h - in.top + slack)
        return true;
    const float nearestX = std::clamp(p.x, r, w - r);
    const float nearestY = std::clamp(p.y, r, h - r);
    return std::hypot(p.x - nearestX, p.y - nearestY) > r + slack;
}

std::string PathOf(const bp::Object& object) {
    std::string path = object.name;
    for (const bp::Object* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
    return path;
}

// Whether the object moves with a scroll view's content: the view is checked, not its rows.
bool Scrolled(const bp::Object& object, const std::vector<bp::ScrollRect*>& scrolls) {
    for (const bp::Object* o = &object; o; o = o->parent())
        for (const bp::ScrollRect* scroll : scrolls)
            if (scroll->content && &scroll->content->object() == o) return true;
    return false;
}

// Checks every control of the loaded scenes; returns how many it checked.
int ExpectControlsInside(bp::Engine& engine, const Device& device) {
    std::vector<bp::Object*> controls;
    std::vector<bp::ScrollRect*> scrolls;
    for (const auto& root : engine.scenes().active().roots()) {
        for (auto* scroll : root->getInChildren<bp::ScrollRect>(true)) scrolls.push_back(scroll);
        for (auto* selectable : root->getInChildren<bp::Selectable>(true)) controls.push_back(&selectable->object());
    }
    for (auto* scroll : scrolls) controls.push_back(&scroll->object());
    int checked = 0;
    for (const bp::Object* control : controls) {
        const auto* rect = control->get<bp::RectTransform>();
        if (!rect || !rect->canvas() || Scrolled(*control, scrolls)) continue;
        const bp::RectF r = rect->screenRect();
        const bp::Vec2 corners[] = {{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
        const bool covered = std::any_of(std::begin(corners), std::end(corners),
                                         [&](bp::Vec2 corner) { return Covered(corner, device); });
        EXPECT_FALSE(covered) << PathOf(*control) << " at (" << r.x << ", " << r.y << ") size " << r.width << " x "
                              << r.height;
        ++checked;
    }
    return checked;
}

class SafeArea : public ::testing::TestWithParam<Device> {};

TEST_P(SafeArea, NoControlOfAnyScreenLiesUnderTheNotchOrTheRoundedCorners) {
    const Device& device = GetParam();
    SafeAreaWorld world(device);
    world.cm().MusicNum = MusicNum::MusicNumber::Shooting_Star;
    for (const char* scene :
         {SceneNames::Title, SceneNames::Home, SceneNames::Comic, SceneNames::Playgame, SceneNames::Bonusgame}) {
        SCOPED_TRACE(scene);
        world.open(scene);
        if (std::string_view(scene) == SceneNames::Home)
            bp::Template::resource(std::string(RankingDialogPaths::Dialog)).instantiate();
        EXPECT_GT(ExpectControlsInside(world.engine, device), 0) << "the screen has controls to check";
        if (std::string_view(scene) == SceneNames::Playgame || std::string_view(scene) == SceneNames::Bonusgame) {
            SCOPED_TRACE("result panel");
            world.showResult();
            ExpectControlsInside(world.engine, device);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, SafeArea,
                         ::testing::Values(Device{"NineBySixteen", 1080, 1920, kNotchAndCorners},
                                           Device{"TallPhone", 1080, 2340, kNotchAndCorners},
                                           Device{"Tablet", 1536, 2048, kNotchAndCorners},
                                           // Deep insets on every side: a screen whose controls do not
                                           // follow the safe area has some outside it.
                                           Device{"DeepInsets", 1080, 1920, {400, 250, 400, 250, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
