/*
 * Plays simulated presses, moves and releases, direct setters and stepped frames against a scroll
 * view, then reads back where its content came to rest. The content's anchored y is the common
 * yardstick: it grows as the list scrolls down, and the normalised position is derived from it
 * over a range of 1200 - 400 = 800 units. Tests change the movement type, inertia or axes before
 * the gesture, because the constructor leaves all but the horizontal axis at its default.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Probe.h"
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace uitest {
namespace {

// A 400 × 400 view at (0, 1000) over a 400 × 1200 list hung from its top:
// anchored y 0 shows the top (normalised 1), 800 the bottom (normalised 0).
class ScrollTest : public UiTest {
protected:
    // The view's image gives presses inside it something to hit, since the content has only a
    // RectTransform. The background is created first and lies behind, so it takes touches that
    // miss the view.
    ScrollTest() {
        root = &canvas();
        background = &image(*root, "background", 0, 0, 1080, 1920);
        bp::Image& viewImage = image(*root, "view", 0, 1000, 400, 400);
        scroll = &viewImage.object().add<bp::ScrollRect>();
        bp::Object& contentObject = bp::Object::create("content", &viewImage.object());
        content = &contentObject.add<bp::RectTransform>();
        content->anchorMin = content->anchorMax = {0, 1};
        content->pivot = {0, 1};
        content->sizeDelta = {400, 1200};
        scroll->content = content;
        scroll->horizontal = false;
    }

    float y() const { return content->anchoredPosition().y; }

    // Presses at y0, passes the drag threshold and drags by dy over frames.
    void drag(float y0, float dy, int frames = 1, bool letGo = true) {
        // The first 20 units only get past the threshold and do not move the content: drag(1100,
        // 150) takes the finger 170 up but the list 150. The last move lands exactly on dy, and
        // the release happens there, so letting go adds no movement.
        press({200, y0});
        moveTo({200, y0 + 20});
        for (int i = 1; i <= frames; ++i) moveTo({200, y0 + 20 + dy * float(i) / float(frames)});
        if (letGo) release({200, y0 + 20 + dy});
    }

    bp::Object* root = nullptr;
    bp::Image* background = nullptr;
    bp::ScrollRect* scroll = nullptr;
    bp::RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DraggingMovesTheContentWithThePointerAfterTheThreshold) {
    scroll->inertia = false;
    drag(1100, 150);
    EXPECT_FLOAT_EQ(y(), 150);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.0f / 800, 1e-5);
    step(10);
    EXPECT_FLOAT_EQ(y(), 150);  // no inertia: it stays
}

// Four moves of 500 ask for far more than the 800 available. The wait afterwards shows that the
// leftover speed cannot carry the list past its end.
TEST_F(ScrollTest, ClampedContentStopsAtItsEnds) {
    scroll->movementType = bp::ScrollRect::MovementType::Clamped;
    drag(1300, -200);  // pulling the top down
    EXPECT_FLOAT_EQ(y(), 0);
    drag(1050, 2000, 4);
    EXPECT_FLOAT_EQ(y(), 800);
    step(30);
    EXPECT_FLOAT_EQ(y(), 800);
}

TEST_F(ScrollTest, ElasticContentGivesLessThanThePullAndSpringsBack) {
    // The finger stays down so the stretched position can be read before the spring starts. Here
    // pulled is 0.1375, so the list gives way by (1 - 1 / 1.1375) × 400, about 48 units of the
    // 100.
    drag(1300, -100, 1, false);
    // Pulled 100 past the top of a 400 high view: it gives way by less.
    const float pulled = 100 * 0.55f / 400;
    EXPECT_NEAR(y(), -(1 - 1 / (pulled + 1)) * 400, 1e-3);
    // Releases where the drag ended, 1300 + 20 - 100, so the pull does not change. From there the
    // content may only rise towards 0 and never overshoot it.
    release({200, 1220});
    float previous = y();
    for (int i = 0; i < 60; ++i) {
        step();
        EXPECT_GE(y(), previous);
        EXPECT_LE(y(), 1e-3);
        previous = y();
    }
    EXPECT_NEAR(y(), 0, 1e-3);
    EXPECT_EQ(scroll->velocity(), (bp::Vec2{0, 0}));
}

TEST_F(ScrollTest, InertiaGlidesOnAndSlowsByTheDecelerationRate) {
    // The speed decays before it is applied: 600 falls to about 580 in the first frame, which
    // moves the content by 9.67 rather than 10.
    scroll->setVelocity({0, 600});
    content->setAnchoredPosition({0, 100});
    step();
    const float dt = 1.0f / 60;
    const float speed = 600 * std::pow(0.135f, dt);
    EXPECT_NEAR(scroll->velocity().y, speed, 1e-3);
    EXPECT_NEAR(y(), 100 + speed * dt, 1e-3);
    step(600);
    // Decay alone would still leave about a millionth of a unit per second after ten seconds, so
    // an exact zero needs a cut-off for small speeds.
    EXPECT_EQ(scroll->velocity().y, 0);
    const float rest = y();
    EXPECT_GT(rest, 350);
    EXPECT_LT(rest, 450);  // about 100 + 600 / ln(1 / 0.135)
    step();
    EXPECT_EQ(y(), rest);
}

TEST_F(ScrollTest, AFlingKeepsMovingAfterTheRelease) {
    drag(1050, 300, 6);
    const float atRelease = y();
    EXPECT_GT(scroll->velocity().y, 0);
    step(5);
    EXPECT_GT(y(), atRelease);

    // A new press stops the glide.
    press({200, 1100});
    EXPECT_EQ(scroll->velocity(), (bp::Vec2{0, 0}));
}

TEST_F(ScrollTest, NormalisedPositionBothWays) {
    struct Case {
        float normalised, anchoredY;
    };
    // Anchored y is (1 - normalised) × 800, so 0.9 gives 80 and 0.25 gives 600.
    const Case cases[] = {{1, 0}, {0, 800}, {0.5f, 400}, {0.25f, 600}, {0.9f, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalised);
        scroll->setVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(y(), c.anchoredY, 1e-3);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalised, 1e-5);
        content->setAnchoredPosition({0, c.anchoredY});
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalised, 1e-5);
    }
}

// Sideways the range is also 1200 - 400 = 800, but the content moves left as the value grows, so x
// is negative. The row is as high as the view, which leaves the y part of setNormalizedPosition
// nothing to scroll.
TEST_F(ScrollTest, HorizontalNormalisedPositionOfAPagedRow) {
    content->anchorMin = content->anchorMax = {0, 0};
    content->pivot = {0, 0};
    content->sizeDelta = {1200, 400};  // three pages of 400
    content->setAnchoredPosition({0, 0});
    scroll->horizontal = true;
    scroll->vertical = false;
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    scroll->setNormalizedPosition({0.5f, 0});
    EXPECT_NEAR(content->anchoredPosition().x, -400, 1e-3);
    scroll->setHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().x, -800, 1e-3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5);
}

// With 300 units of content in 400 of view there is no range to divide by. The position reads 0,
// and neither the setter nor a clamped drag moves the content.
TEST_F(ScrollTest, ContentSmallerThanTheViewDoesNotScroll) {
    content->sizeDelta = {400, 300};
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(y(), 0);
    scroll->movementType = bp::ScrollRect::MovementType::Clamped;
    drag(1100, 200);
    EXPECT_FLOAT_EQ(y(), 0);
}

// At scale zero, distances cannot be converted into the view's space. The setter would otherwise
// go to 400 and the speed would add about 8 units a frame, so both must be ignored until the scale
// returns.
TEST_F(ScrollTest, AViewScaledToNothingKeepsItsContentWhereItWas) {
    bp::Object& view = *content->object().parent();
    view.transform.scale = {0, 0};  // a popup opening from nothing
    content->setAnchoredPosition({0, 100});
    scroll->setVelocity({0, 500});
    scroll->setVerticalNormalizedPosition(0.5f);
    step(3);
    view.transform.scale = {1, 1};
    EXPECT_EQ(y(), 100);
}

TEST_F(ScrollTest, DraggingOnAScaledCanvasMovesByCanvasUnits) {
    bp::Screen::setSize(540, 960);
    root->add<bp::CanvasScaler>();  // half scale: one screen pixel is two canvas units
    scroll->inertia = false;
    press({100, 550});
    moveTo({100, 570});
    // Only these 50 pixels after the threshold count, and they become 100 canvas units.
    moveTo({100, 620});
    release({100, 620});
    EXPECT_FLOAT_EQ(y(), 100);
}

TEST_F(ScrollTest, TheViewportClipsTouchesOnItsContent) {
    std::vector<std::string> log;
    bp::Image& row = image(content->object(), "lastRow", 0, 0, 400, 100);  // content's bottom: y 200..300
    row.object().add<ClickProbe>(log);
    background->object().add<ClickProbe>(log);
    // The row really lies under this point, but outside the view's 1000..1400, so the touch has to
    // fall through to the background.
    tap({50, 250});
    EXPECT_EQ(log, (std::vector<std::string>{"background down", "background click"}));
    content->setAnchoredPosition({0, 800});  // bottom of the list in view: row at 1000..1100
    log.clear();
    tap({50, 1050});
    EXPECT_EQ(log, (std::vector<std::string>{"lastRow down", "lastRow click"}));
}

TEST_F(ScrollTest, AButtonInTheListScrollsTheListInsteadOfClicking) {
    bp::Image& row = image(content->object(), "row", 0, 1000, 400, 100);  // 1200..1300 on screen
    auto& button = row.object().add<bp::Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    scroll->inertia = false;
    // The finger ends at 1300 and the row at 1260..1360. Press and release therefore hit the same
    // button, and only the drag keeps it from clicking. The press still leaves it selected.
    drag(1220, 60);  // the row moves with the finger, which lets go over it
    EXPECT_FLOAT_EQ(y(), 60);
    EXPECT_EQ(bp::EventSystem::raycast({200, 1300}), &row.object());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.currentState(), bp::Selectable::State::Selected);
    tap({200, 1300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ValueChangedReportsTheNormalisedPositionOnceAFrameWhenItMoves) {
    std::vector<float> reported;
    scroll->onValueChanged.add([&](bp::Vec2 p) { reported.push_back(p.y); });
    scroll->inertia = false;
    step();
    EXPECT_TRUE(reported.empty());
    // The threshold move leaves the content still, so a single frame moves it, to 1 - 400 / 800.
    drag(1100, 400);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.5f, 1e-5);
}

}  // namespace
}  // namespace uitest
