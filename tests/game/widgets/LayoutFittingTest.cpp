/*
 * Checks two widgets that adapt a layout to the device: one chooses whether the canvas scale
 * follows the screen's width or height, the other turns the safe area into panel anchors. Each
 * case sets the screen first, then builds a fresh object, compares, destroys it and steps a frame
 * before the next case. The screen's size and insets are static state shared by all of this, so
 * the fixture puts them back at the end.
 */
#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "game/widgets/AdjustWidth.h"
#include "game/widgets/SafeAreaPanel.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace {

class LayoutFittingTest : public gametest::GameTest {
protected:
    // Runs even after a failed assertion, so the last case's screen doesn't carry over into later
    // tests in the same process.
    ~LayoutFittingTest() override {
        bp::Screen::setSize(1080, 1920);
        bp::Screen::setInsets({});
    }
};

TEST_F(LayoutFittingTest, MatchesTheHeightOnlyOnScreensWiderThanNineBySixteen) {
    // 1536 / 2048 is 0.75, wider than 9:16 (0.5625), so height decides. 1080 / 2340 is about 0.46,
    // and 1080 / 1920 is exactly 9:16; both stay with width.
    const struct {
        int width, height;
        float match;
    } cases[] = {{1080, 1920, 0}, {1536, 2048, 1}, {1080, 2340, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        bp::Screen::setSize(c.width, c.height);
        bp::Object& root = bp::Object::create("Canvas");
        root.add<bp::Canvas>();
        auto& scaler = root.add<bp::CanvasScaler>();
        // Neither expected result is 0.5, so a widget that changed nothing would fail every case.
        scaler.matchWidthOrHeight = 0.5f;
        auto& fit = root.add<AdjustWidth>();
        fit.canvas = &root.add<bp::RectTransform>();
        step();
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match);
        bp::Object::destroy(root);
        step();
    }
}

TEST_F(LayoutFittingTest, FitsThePanelIntoTheSafeArea) {
    const struct {
        const char* name;
        int width, height;
        bp::RectF safeArea;
        bp::Vec2 anchorMin, anchorMax;
    } cases[] = {
        {"no notch", 1080, 2340, {0, 0, 1080, 2340}, {0, 0}, {1, 1}},
        {"notch at the top", 1080, 2340, {0, 0, 1080, 2240}, {0, 0}, {1, 2240.0f / 2340.0f}},
        {"tablet, no notch", 1536, 2048, {0, 0, 1536, 2048}, {0, 0}, {1, 1}},
        {"rounded corners all round", 1080, 1920, {54, 96, 972, 1728}, {0.05f, 0.05f}, {0.95f, 0.95f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bp::Screen::setSize(c.width, c.height);
        const bp::RectF& a = c.safeArea;
        // Insets go in as top, right, bottom, left, while the safe area is a rectangle with y up.
        // For {54, 96, 972, 1728} on 1080 × 1920 that gives 96, 54, 96, 54.
        bp::Screen::setInsets({float(c.height) - a.yMax(), float(c.width) - a.xMax(), a.y, a.x});
        bp::Object& panelObject = bp::Object::create("SafePanel");
        auto& panel = panelObject.add<bp::RectTransform>();
        panel.sizeDelta = {0, 0};
        // No frame follows the build, so the anchors must already be fitted when it returns.
        engine->build([&] { panelObject.add<SafeAreaPanel>().safePanel = &panel; });
        EXPECT_NEAR(panel.anchorMin.x, c.anchorMin.x, 1e-6);
        EXPECT_NEAR(panel.anchorMin.y, c.anchorMin.y, 1e-6);
        EXPECT_NEAR(panel.anchorMax.x, c.anchorMax.x, 1e-6);
        EXPECT_NEAR(panel.anchorMax.y, c.anchorMax.y, 1e-6);
        EXPECT_EQ(panel.sizeDelta, (bp::Vec2{0, 0}));
        bp::Object::destroy(panelObject);
        step();
    }
}

}  // namespace
