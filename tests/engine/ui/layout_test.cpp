/*
 * Checks where rectangles land: anchors, pivots and offsets, nesting and scale, frames fitted into
 * a parent, the screen's safe area and the canvas scaler. Most tests walk a table of cases, set
 * the inputs on shared objects and compare with a rectangle worked out by hand. No test here runs
 * a frame: rectangles, scale factor and safe area have to be right as soon as an input changes.
 * Coordinates start at the bottom left, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace uitest {
namespace {

// Compares with a tolerance, since anchors such as 0.1 have no exact float value.
void expectRect(bp::RectF actual, bp::RectF expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

struct PlacementCase {
    const char* name;
    // Anchors are fractions of the parent, sizeDelta is added to the span between them, and the
    // pivot is the point of the rectangle that anchoredPosition moves.
    bp::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bp::RectF expected;  // in a 1000 × 500 parent at (0, 0)
};

class Layout : public UiTest {};

TEST_F(Layout, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    // For the top right corner, the anchor (1000, 500) moved by -5 is (995, 495), and taking off
    // 200 × 100 gives (795, 395). For the margins, the size is 1000 - 20 by 500 - 40, centred on
    // (505, 250), so it starts at (15, 20).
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
    // At the canvas origin, so places in the parent and on the canvas are the same numbers.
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
        // The local rectangle has its origin at the pivot: 200 wide with the pivot at the right
        // starts at x = -200.
        EXPECT_NEAR(local.x, -c.pivot.x * c.expected.width, 1e-3);
        EXPECT_NEAR(local.width, c.expected.width, 1e-3);
    }
}

TEST_F(Layout, OffsetsSetTheCornersAndKeepTheOtherCorner) {
    bp::Object& root = canvas();
    auto& rt = bp::Object::create("panel", &root).add<bp::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // Off centre on purpose: a corner setter that ignored the pivot would shift the other corner.
    rt.pivot = {0.3f, 0.7f};
    rt.setOffsetMin({10, 20});
    rt.setOffsetMax({-30, -40});
    EXPECT_EQ(rt.offsetMin(), (bp::Vec2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (bp::Vec2{-30, -40}));
    // Corners at (10, 20) and (1080 - 30, 1920 - 40), hence 1040 × 1860.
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
    // The popup's scale halves both the button's offset, 100 and 50 to 50 and 25, and its size,
    // 100 × 40 to 50 × 20.
    expectRect(button.get<bp::RectTransform>()->canvasRect(), {440 + 50, 910 + 25, 50, 20});

    // An object without a rectangle fills its parent.
    bp::Object& group = bp::Object::create("group", &popup);
    // The group has no rectangle of its own, so this child is placed from the popup's corner and
    // still takes its half scale.
    bp::Object& inGroup = bp::Object::create("inGroup", &group);
    place(inGroup, 0, 0, 10, 10);
    expectRect(inGroup.get<bp::RectTransform>()->canvasRect(), {440, 910, 5, 5});
}

struct FitCase {
    const char* name;
    bp::Vec2 parentSize, pivot;
    // Both the place and the drawn size, with the frame's scale already applied.
    bp::RectF expected;  // the fitted 1080 × 1920 frame, in the parent's space
};

// A frame authored at 1080 × 1920 shrinks uniformly into a smaller parent and sits
// where its pivot says; what is placed in it scales with it.
TEST_F(Layout, FittedFrameKeepsItsShapeInsideAnyParent) {
    // The scale is the smaller of the two ratios, and at most 1. For the shorter parent it is 1800
    // / 1920 = 0.9375, giving a width of 1012.5 and 67.5 to share between the sides. For the tall
    // one 420 is left over, split by the pivot: 210 below when centred, all of it below when kept
    // to the top. A parent with no width gives scale 0, a point at half height.
    const FitCase cases[] = {
        {"same shape", {1080, 1920}, {0.5f, 0.5f}, {0, 0, 1080, 1920}},
        {"shorter: narrowed and centred", {1080, 1800}, {0.5f, 0.5f}, {(1080 - 1012.5f) / 2, 0, 1012.5f, 1800}},
        {"taller: centred", {1080, 2340}, {0.5f, 0.5f}, {0, 210, 1080, 1920}},
        {"taller: kept to the top", {1080, 2340}, {0.5f, 1}, {0, 420, 1080, 1920}},
        {"taller: kept to the bottom", {1080, 2340}, {0.5f, 0}, {0, 0, 1080, 1920}},
        {"wider: centred", {1440, 1920}, {0.5f, 0.5f}, {180, 0, 1080, 1920}},
        {"larger: not scaled up", {2160, 3840}, {0.5f, 0.5f}, {540, 960, 1080, 1920}},
        {"nothing left", {0, 1920}, {0.5f, 0.5f}, {0, 960, 0, 0}},
    };
    bp::Object& root = canvas();
    bp::Object& parent = bp::Object::create("parent", &root);
    // Zero for now; each case sets the size through sizeDelta while the corner stays at the
    // origin.
    place(parent, 0, 0, 0, 0);
    bp::Object& frame = bp::Object::create("frame", &parent);
    auto& rect = frame.add<bp::RectTransform>();
    rect.stretch();
    rect.fitSize = {1080, 1920};
    bp::Object& button = bp::Object::create("button", &frame);
    place(button, 0, 1720, 1080, 200);  // the top bar of the frame
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parent.get<bp::RectTransform>()->sizeDelta = c.parentSize;
        rect.pivot = c.pivot;
        expectRect(rect.canvasRect(), c.expected);
        // Fitting changes the scale, not the frame's own units, so children can go on using 1080 ×
        // 1920 coordinates.
        EXPECT_EQ(rect.rect().width, 1080);
        // In the shorter case 0.9375, which puts the button at 1720 × 0.9375 = 1612.5 with a
        // height of 187.5.
        const float scale = c.expected.width / 1080;
        expectRect(button.get<bp::RectTransform>()->canvasRect(),
                   {c.expected.x, c.expected.y + 1720 * scale, 1080 * scale, 200 * scale});
    }
}

// A frame fitted by its width alone narrows with a narrower parent and spans
// the parent's whole height, in its own (scaled) units.
TEST_F(Layout, FrameFittedByWidthSpansTheParentsHeight) {
    bp::Object& root = canvas();
    bp::Object& parent = bp::Object::create("parent", &root);
    place(parent, 0, 0, 540, 1500);
    bp::Object& frame = bp::Object::create("frame", &parent);
    auto& rect = frame.add<bp::RectTransform>();
    rect.stretch();
    // A height of 0 leaves that axis out of the fit.
    rect.fitSize = {1080, 0};
    expectRect(rect.canvasRect(), {0, 0, 540, 1500});
    // The scale is 540 / 1080 = 0.5, so 1500 units of the parent are 3000 of the frame's own.
    EXPECT_FLOAT_EQ(rect.rect().height, 3000);
    parent.get<bp::RectTransform>()->sizeDelta = {1440, 1500};
    // A parent wider than 1080 does not enlarge the frame: it stays at scale 1, with (1440 - 1080)
    // / 2 = 180 on each side.
    expectRect(rect.canvasRect(), {180, 0, 1080, 1500});
}

struct InsetCase {
    const char* name;
    int width, height;
    // In the order top, right, bottom, left, then the radius of the rounded corners.
    bp::ScreenInsets insets;
    bp::RectF safeArea;
};

// Insets hold across changes of size; a rounded corner pushes the top or
// bottom edge in until the safe area's corners are clear of it.
TEST_F(Layout, SafeAreaLeavesOutTheInsetsAndTheRoundedCorners) {
    const float r = 100;
    // How far the corner's arc reaches in at 30 from the side. The arc's centre is 70 further in,
    // so the height is 100 - sqrt(100² - 70²), about 28.6.
    const float clearAt30 = r - std::sqrt(r * r - (r - 30) * (r - 30));
    // With a notch of 120 the top is already clear of the radius of 100, so only the bottom moves,
    // by the full radius. Side insets of 120 pass the arc altogether and no edge moves. Insets of
    // 80 and 80 on a height of 100 leave a height of 0, not a negative one.
    const InsetCase cases[] = {
        {"none", 1080, 1920, {}, {0, 0, 1080, 1920}},
        {"notch", 1080, 1920, {120, 0, 0, 0}, {0, 0, 1080, 1800}},
        {"notch on a tall phone", 1080, 2340, {120, 0, 0, 0}, {0, 0, 1080, 2220}},
        {"notch and rounded corners", 1080, 1920, {120, 0, 0, 0, r}, {0, r, 1080, 1920 - 120 - r}},
        {"corners with side insets", 1080, 1920, {0, 30, 0, 30, r}, {30, clearAt30, 1020, 1920 - 2 * clearAt30}},
        {"side insets past the corners", 1536, 2048, {0, 120, 0, 120, r}, {120, 0, 1296, 2048}},
        {"insets larger than the screen", 100, 100, {80, 0, 80, 0}, {0, 80, 100, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the size, so each case also checks that insets survive the resize that
        // follows.
        bp::Screen::setInsets(c.insets);
        bp::Screen::setSize(c.width, c.height);
        expectRect(bp::Screen::safeArea(), c.safeArea);
    }
}

struct ScreenCase {
    const char* name;
    int width, height;
    // 0 follows the width, 1 the height, and values between blend the two.
    float match;
    float scale;
    bp::Vec2 canvasSize;
};

TEST_F(Layout, ScalerFitsTheReferenceLayoutToTheScreen) {
    // On the tablet by height the scale is 2048 / 1920 and the canvas 1536 / 1.0667 = 1440 wide.
    // Half way on the tall phone, the ratios 1 and 1.21875 are blended by their geometric mean,
    // about 1.104, not by their average.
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
        // The canvas size is the screen divided by the scale, so it follows the scaler without a
        // layout pass.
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
    // Clears the offsets, so that from here on the anchors alone decide the panel's place.
    panel.stretch();
    for (const auto& sc : cases) {
        SCOPED_TRACE(sc.name);
        bp::Screen::setSize(sc.width, sc.height);
        const bp::RectF& a = sc.safeArea;
        // Turns the wanted area back into insets. For the notch and home bar, y 60 and height 2180
        // end at 2240, which leaves 100 at the top and 60 at the bottom.
        bp::Screen::setInsets({float(sc.height) - a.yMax(), float(sc.width) - a.xMax(), a.y, a.x});
        scaler.matchWidthOrHeight = sc.match;
        const bp::RectF area = bp::Screen::safeArea();
        // Fractions of the screen serve as anchors because the canvas covers the whole screen,
        // whatever its scale.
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
