#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/ui/ScrollRect.h"

namespace uitest {
namespace {

constexpr bp::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// A 540 × 960 picture of a canvas authored at 1080 × 1920: half scale.
class CanvasDrawing : public UiTest {
protected:
    CanvasDrawing() {
        engine->addSystem(&target.renderer());
        root = &canvas();
        root->add<bp::CanvasScaler>();
        bp::Image& back = image(*root, "back", 0, 0, 0, 0);
        back.object().get<bp::RectTransform>()->stretch();
        back.color = {1, 0, 0, 1};
    }
    ~CanvasDrawing() override { engine->removeSystem(&target.renderer()); }

    bp::Color32 at(float canvasX, float canvasY) const { return target.pixelAtScreen({canvasX / 2, canvasY / 2}); }

    bp::OffscreenTarget target{540, 960};
    bp::Object* root = nullptr;
};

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
    image(view.object(), "tallContent", 0, -600, 400, 1200).color = {0, 1, 0, 1};
    step();
    EXPECT_EQ(at(200, 1200), kGreen);
    EXPECT_EQ(at(200, 800), kRed);  // content below the view is cut away
}

TEST_F(CanvasDrawing, CanvasesOverlapBySortingOrderAndHiddenOnesAreNotDrawn) {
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

    lower.get<bp::Canvas>()->sortingOrder = 5;
    step();
    EXPECT_EQ(at(100, 100), kGreen);

    root->get<bp::Canvas>()->setEnabled(false);
    step();
    EXPECT_EQ(at(500, 500), (bp::Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace uitest
