#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace uitest {
namespace {

void expectRect(bp::RectF actual, bp::RectF expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

struct PlacementCase {
    const char* name;
    bp::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bp::RectF expected;  // in a 1000 × 500 parent at (0, 0)
};

class Layout : public UiTest {};

TEST_F(Layout, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {460, 205, 100, 50}},
        {"top right corner, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {200, 100}, {795, 395, 200, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 500}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {15, 20, 980, 460}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 380, 1000, 120}},
        {"safe-area style anchors", {0.1f, 0.2f}, {0.9f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100, 800, 300}},
    };
    bp::Object& root = canvas();
    bp::Object& parent = bp::Object::create("parent", &root);
    place(parent, 0, 0, 1000, 500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bp::Object& child = bp::Object::create(c.name, &parent);
        auto& rt = child.add<bp::RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.setAnchoredPosition(c.anchoredPosition);
        expectRect(rt.canvasRect(), c.expected);
        const bp::RectF local = rt.rect();
        EXPECT_NEAR(local.x, -c.pivot.x * c.expected.width, 1e-3);
        EXPECT_NEAR(local.width, c.expected.width, 1e-3);
    }
}

TEST_F(Layout, OffsetsSetTheCornersAndKeepTheOtherCorner) {
    bp::Object& root = canvas();
    auto& rt = bp::Object::create("panel", &root).add<bp::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.3f, 0.7f};
    rt.setOffsetMin({10, 20});
    rt.setOffsetMax({-30, -40});
    EXPECT_EQ(rt.offsetMin(), (bp::Vec2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (bp::Vec2{-30, -40}));
    expectRect(rt.canvasRect(), {10, 20, 1080 - 40, 1920 - 60});
    rt.setOffsetMin({0, 0});
    EXPECT_EQ(rt.offsetMax(), (bp::Vec2{-30, -40}));
}

TEST_F(Layout, NestedRectanglesFollowTheirParentsPositionAndScale) {
    bp::Object& root = canvas();
    bp::Object& popup = bp::Object::create("popup", &root);
    auto& popupRect = popup.add<bp::RectTransform>();
    popupRect.sizeDelta = {400, 200};  // centred in 1080 × 1920: (340, 860)
    popup.transform.scale = {0.5f, 0.5f};
    bp::Object& button = bp::Object::create("button", &popup);
    place(button, 100, 50, 100, 40);  // from the popup's bottom left

    // Scaled about the popup's centre (540, 960): its rectangle halves.
    expectRect(popupRect.canvasRect(), {440, 910, 200, 100});
    expectRect(button.get<bp::RectTransform>()->canvasRect(), {440 + 50, 910 + 25, 50, 20});

    // An object without a rectangle fills its parent.
    bp::Object& group = bp::Object::create("group", &popup);
    bp::Object& inGroup = bp::Object::create("inGroup", &group);
    place(inGroup, 0, 0, 10, 10);
    expectRect(inGroup.get<bp::RectTransform>()->canvasRect(), {440, 910, 5, 5});
}

struct ScreenCase {
    const char* name;
    int width, height;
    float match;
    float scale;
    bp::Vec2 canvasSize;
};

TEST_F(Layout, ScalerFitsTheReferenceLayoutToTheScreen) {
    const ScreenCase cases[] = {
        {"reference screen, width", 1080, 1920, 0, 1, {1080, 1920}},
        {"reference screen, height", 1080, 1920, 1, 1, {1080, 1920}},
        {"tablet, height", 1536, 2048, 1, 2048.0f / 1920, {1440, 1920}},
        {"tablet, width", 1536, 2048, 0, 1536.0f / 1080, {1080, 1440}},
        {"tall phone, width", 1080, 2340, 0, 1, {1080, 2340}},
        {"half-size picture, width", 540, 960, 0, 0.5f, {1080, 1920}},
        {"tall phone, half way",
         1080,
         2340,
         0.5f,
         std::sqrt(2340.0f / 1920),
         {1080 / std::sqrt(2340.0f / 1920), 1920 * std::sqrt(2340.0f / 1920)}},
    };
    bp::Object& root = canvas();
    auto& scaler = root.add<bp::CanvasScaler>();
    const auto& c = *root.get<bp::Canvas>();
    for (const auto& sc : cases) {
        SCOPED_TRACE(sc.name);
        bp::Screen::setSize(sc.width, sc.height);
        scaler.matchWidthOrHeight = sc.match;
        EXPECT_NEAR(c.scaleFactor(), sc.scale, 1e-4);
        EXPECT_NEAR(c.size().x, sc.canvasSize.x, 0.05);
        EXPECT_NEAR(c.size().y, sc.canvasSize.y, 0.05);
    }
}

struct SafeAreaCase {
    const char* name;
    int width, height;
    float match;
    bp::RectF safeArea;  // screen pixels
};

// A panel anchored at the safe area's fractions of the screen covers exactly
// the safe area once the canvas is scaled back to screen pixels.
TEST_F(Layout, PanelAnchoredToTheSafeAreaCoversItOnEveryScreen) {
    const SafeAreaCase cases[] = {
        {"reference, no notch", 1080, 1920, 0, {0, 0, 1080, 1920}},
        {"tablet, no notch", 1536, 2048, 1, {0, 0, 1536, 2048}},
        {"tall phone, no notch", 1080, 2340, 0, {0, 0, 1080, 2340}},
        {"tall phone, notch of 100 at the top", 1080, 2340, 0, {0, 0, 1080, 2240}},
        {"tall phone, notch and home bar", 1080, 2340, 0, {0, 60, 1080, 2180}},
        {"tablet, rounded corners", 1536, 2048, 1, {20, 40, 1496, 1968}},
    };
    bp::Object& root = canvas();
    auto& scaler = root.add<bp::CanvasScaler>();
    auto& panel = bp::Object::create("SafePanel", &root).add<bp::RectTransform>();
    panel.stretch();
    for (const auto& sc : cases) {
        SCOPED_TRACE(sc.name);
        bp::Screen::setSize(sc.width, sc.height);
        bp::Screen::setSafeArea(sc.safeArea);
        scaler.matchWidthOrHeight = sc.match;
        const bp::RectF area = bp::Screen::safeArea();
        panel.anchorMin = {area.x / sc.width, area.y / sc.height};
        panel.anchorMax = {area.xMax() / sc.width, area.yMax() / sc.height};
        const bp::RectF onScreen = panel.screenRect();
        EXPECT_NEAR(onScreen.x, sc.safeArea.x, 0.05);
        EXPECT_NEAR(onScreen.y, sc.safeArea.y, 0.05);
        EXPECT_NEAR(onScreen.width, sc.safeArea.width, 0.05);
        EXPECT_NEAR(onScreen.height, sc.safeArea.height, 0.05);
    }
}

}  // namespace
}  // namespace uitest
