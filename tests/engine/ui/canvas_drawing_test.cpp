/*
 * Draws small canvases into an offscreen picture and reads pixels back, so the checks cover what
 * ends up on screen. The fixture hooks the target's renderer into the engine and lays a red image
 * over the whole canvas; each test adds its own objects, calls step() to draw a frame, and asks
 * at() or ink() about the result. A later change to a component reaches the picture only with
 * another step().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/render/Fonts.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

// Compared exactly with the pixels read back, so the images use only channels of 0 and 1, which
// map to 0 and 255 without rounding.
constexpr bp::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// A 540 × 960 picture of a canvas authored at 1080 × 1920: half scale.
class CanvasDrawing : public UiTest {
protected:
    CanvasDrawing() {
        engine->addSystem(&target.renderer());
        root = &canvas();
        root->add<bp::CanvasScaler>();
        bp::Image& back = image(*root, "back", 0, 0, 0, 0);
        // Replaces the zero size given above. As the root's first child the background lies under
        // whatever a test adds later.
        back.object().get<bp::RectTransform>()->stretch();
        back.color = {1, 0, 0, 1};
    }
    // The target belongs to this class and is destroyed before the inherited engine, so the engine
    // has to let go of its renderer first.
    ~CanvasDrawing() override { engine->removeSystem(&target.renderer()); }

    // Takes canvas units and halves them: at(200, 200) reads the screen pixel at (100, 100).
    bp::Color32 at(float canvasX, float canvasY) const { return target.pixelAtScreen({canvasX / 2, canvasY / 2}); }

    // Bounding box, in screen pixels, of everything that is not the red background.
    bp::RectF ink() const {
        // The box starts inside out, so the first pixel found sets all four sides, and x1 stays -1
        // if there is none.
        int x0 = 540, y0 = 960, x1 = -1, y1 = -1;
        // Pixels are sampled at their centres, hence the added half.
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                if (target.pixelAtScreen({x + 0.5f, y + 0.5f}) != kRed) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        // Both ends are inclusive: columns 50 to 52 are three pixels wide, 52 - 50 + 1.
        return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }

    bp::OffscreenTarget target{540, 960};
    bp::Object* root = nullptr;
};

// Green covers 100 to 500 on both axes and blue 300 to 700, so (200, 200) lies in green alone,
// (400, 400) in both, and (800, 800) in neither.
TEST_F(CanvasDrawing, LaterSiblingsAreDrawnOnTopAtTheScaledPlace) {
    image(*root, "green", 100, 100, 400, 400).color = {0, 1, 0, 1};
    image(*root, "blue", 300, 300, 400, 400).color = {0, 0, 1, 1};
    step();
    EXPECT_EQ(at(50, 50), kRed);
    EXPECT_EQ(at(200, 200), kGreen);
    EXPECT_EQ(at(400, 400), kBlue);  // where both lie
    EXPECT_EQ(at(650, 650), kBlue);
    EXPECT_EQ(at(800, 800), kRed);
}

// The gauge is 800 wide from x = 0. A fill of 0.25 ends at 200, between the probes at 100 and 300;
// a fill of 0.75 ends at 600, between 500 and 700.
TEST_F(CanvasDrawing, AHorizontallyFilledGaugeShowsItsFillFromTheLeft) {
    bp::Image& gauge = image(*root, "gauge", 0, 1000, 800, 100);
    gauge.color = {1, 1, 1, 1};
    gauge.type = bp::Image::Type::Filled;
    gauge.fillAmount = 0.25f;
    step();
    EXPECT_EQ(at(100, 1050), kWhite);
    EXPECT_EQ(at(300, 1050), kRed);
    gauge.fillAmount = 0.75f;
    step();
    EXPECT_EQ(at(500, 1050), kWhite);
    EXPECT_EQ(at(700, 1050), kRed);
}

TEST_F(CanvasDrawing, AScrollViewClipsItsContentToTheViewport) {
    bp::Image& view = image(*root, "view", 0, 1000, 400, 400);
    view.color = {0, 0, 1, 1};
    view.object().add<bp::ScrollRect>();
    // Placed from the view's bottom left at (0, 1000), the content spans y 400 to 1600, while the
    // view shows only 1000 to 1400.
    image(view.object(), "tallContent", 0, -600, 400, 1200).color = {0, 1, 0, 1};
    step();
    EXPECT_EQ(at(200, 1200), kGreen);
    EXPECT_EQ(at(200, 800), kRed);  // content below the view is cut away
}

TEST_F(CanvasDrawing, CanvasesOverlapBySortingOrderAndHiddenOnesAreNotDrawn) {
    // Order 10 puts this canvas over the main one, whose red background would otherwise hide
    // nothing but itself.
    bp::Object& fade = canvas("FadeCanvas", 10);
    bp::Image& cover = image(fade, "cover", 0, 0, 0, 0);
    cover.object().get<bp::RectTransform>()->stretch();
    cover.color = {1, 1, 1, 1};
    bp::Object& lower = canvas("lower", -5);  // switched on later, drawn below
    image(lower, "green", 0, 0, 200, 200).color = {0, 1, 0, 1};
    step();
    EXPECT_EQ(at(100, 100), kWhite);

    fade.setActive(false);
    step();
    EXPECT_EQ(at(100, 100), kRed);  // the main canvas, order 0, lies over the lower one

    // From -5 to 5 lifts the green canvas over the main one at order 0, without recreating
    // anything.
    lower.get<bp::Canvas>()->sortingOrder = 5;
    step();
    EXPECT_EQ(at(100, 100), kGreen);

    // Without the red background, a point outside the green square of 200 shows the black the
    // picture is cleared to.
    root->get<bp::Canvas>()->setEnabled(false);
    step();
    EXPECT_EQ(at(500, 500), (bp::Color32{0, 0, 0, 255}));
}

TEST_F(CanvasDrawing, TextIsSetInItsBoxAtItsSizeScaledWithTheCanvas) {
    if (!bp::Fonts::available()) GTEST_SKIP() << "no Noto CJK font installed";
    bp::Object& label = bp::Object::create("label", root);
    place(label, 100, 1400, 800, 300);  // screen (50, 700) to (450, 850)
    auto& text = label.add<bp::Text>();
    text.setText("Hello");
    text.style.size = 120;  // 60 screen pixels
    text.style.language = bp::TextLanguage::English;
    step();
    const bp::RectF large = ink();
    EXPECT_GE(large.x, 50);
    EXPECT_LE(large.xMax(), 450);
    EXPECT_LE(large.yMax(), 850);
    // A copy at half the size, to measure in screen pixels what the canvas sets at 120 units.
    bp::TextStyle onScreen = text.style;
    onScreen.size = 60;
    EXPECT_GE(large.y, 850 - bp::Fonts::lineHeight(onScreen) - 1);  // one line, at the top of the box
    EXPECT_GT(large.height, 30);
    const float setWidth = bp::Fonts::measure("Hello", onScreen).x;  // set at 60 pixels, not 120
    EXPECT_LE(large.width, setWidth + 2);
    // The ink is a little narrower than the measured advance, so 0.7 leaves slack below. Text
    // wrongly set at 120 pixels would be about twice as wide and break the upper bound.
    EXPECT_GE(large.width, setWidth * 0.7f);

    text.style.size = 40;
    step();
    const bp::RectF small = ink();
    // The size falls to a third, 40 from 120; asking for less than half leaves room for rounding
    // to whole pixels.
    EXPECT_LT(small.height, large.height / 2);
    EXPECT_LT(small.width, large.width / 2);

    text.style.horizontal = bp::HorizontalAlign::Center;
    step();
    // The box runs from 50 to 450 on screen, so its middle is 250.
    EXPECT_NEAR(ink().center().x, 250, 3);
}

}  // namespace
}  // namespace uitest
