// Several fingers at once: each has its own press, click, drag and hover.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;
using State = bp::Selectable::State;

// Notes "<object> <event> <pointer>".
class PointerProbe : public bp::Behaviour,
                     public bp::IPointerDownHandler,
                     public bp::IPointerUpHandler,
                     public bp::IPointerClickHandler {
public:
    // The probes of a test share one list, so it shows the order of events across objects, not
    // just within one.
    explicit PointerProbe(Log& log) : log_(log) {}
    void onPointerDown(bp::PointerEventData& d) override { note("down", d); }
    void onPointerUp(bp::PointerEventData& d) override { note("up", d); }
    void onPointerClick(bp::PointerEventData& d) override { note("click", d); }

private:
    void note(const char* what, const bp::PointerEventData& d) {
        // The number is the engine's pointer id and not the finger id a test passes in: fingers 5
        // and 9 appear as 1 and 2.
        log_.push_back(object().name + " " + what + " " + std::to_string(d.pointerId));
    }
    Log& log_;
};

// Two buttons side by side, as the play screen's two thumbs meet them.
class MultiTouch : public UiTest {
protected:
    MultiTouch() {
        root = &canvas();
        left = &button("left", 0);
        // Left covers x 0 to 400 and right 600 to 1000, with a gap between them.
        right = &button("right", 600);
    }

    bp::Button& button(const std::string& name, float x) {
        bp::Image& img = image(*root, name, x, 0, 400, 400);
        // The probe sits on the same object as the button and hears the same events, so the log
        // and the button's state can be compared.
        img.object().add<PointerProbe>(log);
        return img.object().add<bp::Button>();
    }

    // Queued for the next frame; step() applies them.
    static void finger(std::int64_t id, bp::Vec2 at, bool down, double time) {
        // The caller gives the time, which lets one frame hold several events at different
        // moments.
        bp::Input::injectFinger(id, at, down, time);
    }

    bp::Object* root = nullptr;
    bp::Button* left = nullptr;
    bp::Button* right = nullptr;
    Log log;
};

TEST_F(MultiTouch, TwoFingersOverlappingInTimeEachPressAndClickTheirOwnButton) {
    finger(5, {200, 200}, true, clock);
    step();
    // A different finger id makes this a second pointer, not a move of the first.
    finger(9, {800, 200}, true, clock);  // the first thumb still rests on its button
    step();
    EXPECT_EQ(log, (Log{"left down 1", "right down 2"}));
    EXPECT_EQ(left->currentState(), State::Pressed);
    EXPECT_EQ(right->currentState(), State::Pressed);

    // Emptied before each stage, so the next comparison sees only what that stage caused.
    log.clear();
    finger(5, {200, 200}, false, clock);
    step();
    EXPECT_EQ(log, (Log{"left up 1", "left click 1"}));
    // Normal and not Selected, because the right button was pressed later and took the selection.
    EXPECT_EQ(left->currentState(), State::Normal) << "a lifted finger hovers nothing";
    EXPECT_EQ(right->currentState(), State::Pressed) << "one finger lifting does not release the other's button";

    log.clear();
    finger(9, {800, 200}, false, clock);
    step();
    EXPECT_EQ(log, (Log{"right up 2", "right click 2"}));
    EXPECT_EQ(right->currentState(), State::Selected) << "the last press took the selection";
}

TEST_F(MultiTouch, AllEventsOfOneFrameAreDeliveredInOrder) {
    finger(5, {200, 200}, true, clock);
    finger(9, {800, 200}, true, clock + 0.004);
    // Down and up of finger 5 fall in the same frame and still make a full click. Applying only
    // the latest state of each finger would lose this tap.
    finger(5, {200, 200}, false, clock + 0.008);
    step();
    EXPECT_EQ(log, (Log{"left down 1", "right down 2", "left up 1", "left click 1"}));
}

TEST_F(MultiTouch, AClickBelongsToThePointerThatPressed) {
    struct Case {
        const char* name;
        // Where the second finger goes down and where it lifts; the first rests on the left button
        // throughout.
        bp::Vec2 secondFrom, secondTo;
        Log expected;
    };
    // In the first case the second finger presses right and lifts over left. The up goes to the
    // button it pressed, and neither button gets a click from it.
    const Case cases[] = {
        {"another finger lifting over the held button does not click it",
         {800, 200},
         {200, 200},
         {"left down 1", "right down 2", "right up 2", "left up 1", "left click 1"}},
        {"a tap on empty space leaves the held button as it is",
         {500, 900},
         {500, 900},
         {"left down 1", "left up 1", "left click 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        finger(1, {200, 200}, true, clock);
        step();
        finger(2, c.secondFrom, true, clock);
        step();
        finger(2, c.secondTo, false, clock);
        step();
        // Checked while finger 1 is still down, after the second has come and gone.
        EXPECT_EQ(left->currentState(), State::Pressed);
        // Lifting the first finger gives the click and also leaves no finger down for the next
        // case.
        finger(1, {200, 200}, false, clock);
        step();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(MultiTouch, TwoFingersOnOneButtonKeepItPressedUntilBothLift) {
    finger(1, {100, 100}, true, clock);
    finger(2, {300, 300}, true, clock);
    step();
    finger(1, {100, 100}, false, clock);
    step();
    // The second finger, still down on the same button, is enough to hold it.
    EXPECT_EQ(left->currentState(), State::Pressed);
    finger(2, {300, 300}, false, clock);
    step();
    // The press selected the button and nothing else was pressed since, so it falls back to
    // Selected.
    EXPECT_EQ(left->currentState(), State::Selected);
}

TEST_F(MultiTouch, TheMouseKeepsItsHoverWhileAFingerComesAndGoes) {
    // A mouse position without a press, which hovers the left button.
    bp::Input::injectPointer({200, 200}, false, clock);
    step();
    EXPECT_EQ(left->currentState(), State::Highlighted);
    finger(1, {800, 200}, true, clock);
    step();
    finger(1, {800, 200}, false, clock);
    step();
    // The finger took the selection to the other button, but the mouse never moved and keeps its
    // hover.
    EXPECT_EQ(left->currentState(), State::Highlighted);
    EXPECT_EQ(right->currentState(), State::Selected);
}

// Two scroll views, each a 400 × 400 window on a 400 × 1200 list.
class MultiTouchScroll : public UiTest {
protected:
    MultiTouchScroll() {
        bp::Object& root = canvas();
        for (int i = 0; i < 2; ++i) {
            bp::Image& view = image(root, "view" + std::to_string(i), float(i) * 600, 1000, 400, 400);
            scrolls[i] = &view.object().add<bp::ScrollRect>();
            bp::Object& list = bp::Object::create("content", &view.object());
            contents[i] = &list.add<bp::RectTransform>();
            // With anchor and pivot both at the top left, an anchored position of 0 shows the top
            // of the list, and scrolling down the list raises y. There are 1200 - 400 = 800 units
            // to scroll.
            contents[i]->anchorMin = contents[i]->anchorMax = {0, 1};
            contents[i]->pivot = {0, 1};
            contents[i]->sizeDelta = {400, 1200};
            scrolls[i]->content = contents[i];
            scrolls[i]->horizontal = false;
            // Without inertia the list stands exactly where the finger put it, so positions can be
            // compared frame by frame.
            scrolls[i]->inertia = false;
        }
    }

    float y(int i) const { return contents[i]->anchoredPosition().y; }

    // Runs a frame for every call, unlike the button fixture's helper. A repeated call with down
    // set moves a finger that is already on the screen.
    void finger(std::int64_t id, bp::Vec2 at, bool down) {
        bp::Input::injectFinger(id, at, down, clock);
        step();
    }

    bp::ScrollRect* scrolls[2] = {};
    bp::RectTransform* contents[2] = {};
};

TEST_F(MultiTouchScroll, EachFingerDragsOnlyWhatItPressed) {
    finger(1, {200, 1100}, true);
    finger(2, {800, 1100}, true);
    // The first 20 only start the drag and do not scroll. Movement counts from 1120, so reaching
    // 1270 gives 150 and not 170.
    finger(1, {200, 1120}, true);
    finger(1, {200, 1270}, true);
    EXPECT_FLOAT_EQ(y(0), 150);
    EXPECT_FLOAT_EQ(y(1), 0) << "the finger resting on the other view does not scroll it";

    finger(2, {800, 1120}, true);
    finger(2, {800, 1170}, true);
    // Counted in the same way from the second finger's own start: 1170 - 1120.
    EXPECT_FLOAT_EQ(y(1), 50);
    EXPECT_FLOAT_EQ(y(0), 150);
    finger(1, {200, 1270}, false);
    finger(2, {800, 1170}, false);
    EXPECT_FALSE(scrolls[0]->dragging());
    EXPECT_FALSE(scrolls[1]->dragging());
}

TEST_F(MultiTouchScroll, ASecondFingerOnAViewBeingDraggedDoesNotMoveIt) {
    finger(1, {200, 1100}, true);
    finger(1, {200, 1120}, true);
    finger(1, {200, 1220}, true);
    EXPECT_FLOAT_EQ(y(0), 100);
    // This finger lands inside the view that finger 1 is dragging and then travels 300 up. A view
    // that followed the latest pointer would jump.
    finger(2, {300, 1050}, true);
    finger(2, {300, 1350}, true);
    EXPECT_FLOAT_EQ(y(0), 100);
    finger(2, {300, 1350}, false);
    EXPECT_TRUE(scrolls[0]->dragging()) << "the second finger lifting does not end the first one's drag";
    finger(1, {200, 1240}, true);
    // The first finger goes on from where its drag began, 1240 - 1120, as if the second had never
    // been there.
    EXPECT_FLOAT_EQ(y(0), 120);
}

}  // namespace
}  // namespace uitest
