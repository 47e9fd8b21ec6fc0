// The pointer, keys and text: edges per frame, injection, timestamps.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/EngineFixture.h"
#include "platform/core/Clock.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace inputtest {
namespace {

using bp::Input;
using bp::InputEvent;
using bp::Key;
using bp::Vec2;

// The inject calls only queue events; the input step inside step() applies them. Each test
// therefore injects, steps one frame and then reads the static queries.
class InputTest : public coretest::EngineTest {
protected:
    // Registered as a system so that step() runs its input step.
    void SetUp() override { engine->addSystem(&input); }
    // The screen size is global and one test changes it, so it is put back after each test.
    void TearDown() override { bp::Screen::setSize(1080, 1920); }

    // The three answers are compared together, so a test also notices an edge that should not be
    // there.
    struct Edges {
        bool held, pressed, released;
        bool operator==(const Edges&) const = default;
    };
    static Edges pointer() { return {Input::pointerHeld(), Input::pointerPressed(), Input::pointerReleased()}; }
    static Edges key(Key k) { return {Input::keyHeld(k), Input::keyPressed(k), Input::keyReleased(k)}; }

    Input input;
};

TEST_F(InputTest, PressHoldsForFramesAndEdgesLastOneFrame) {
    Input::injectPointer({10, 20}, true, 1.0);
    EXPECT_EQ(pointer(), (Edges{false, false, false})) << "applied only at the frame's input step";
    step();
    EXPECT_EQ(pointer(), (Edges{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 20}));
    step();
    EXPECT_EQ(pointer(), (Edges{true, false, false}));
    Input::injectPointer({30, 40}, true, 1.1);  // a drag
    step();
    EXPECT_EQ(pointer(), (Edges{true, false, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{30, 40}));
    // A release carries a position too, and the pointer must end up there rather than at the last
    // drag point.
    Input::injectPointer({35, 45}, false, 1.2);
    step();
    EXPECT_EQ(pointer(), (Edges{false, false, true}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{35, 45}));
    step();
    EXPECT_EQ(pointer(), (Edges{false, false, false}));
}

TEST_F(InputTest, TapWithinOneFrameIsBothPressedAndReleased) {
    Input::injectPointer({5, 5}, true, 2.0);
    Input::injectPointer({5, 5}, false, 2.004);
    step();
    // The pointer is already up when the frame's events have been applied, so held is false, yet
    // both edges are kept. Code that looks only at held would miss such a tap.
    EXPECT_EQ(pointer(), (Edges{false, true, true}));
    ASSERT_EQ(Input::events().size(), 2u);
    EXPECT_EQ(Input::events()[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(Input::events()[1].kind, InputEvent::Kind::PointerUp);
}

TEST_F(InputTest, KeysHaveTheirOwnEdgesAndRepeatsDoNotPressAgain) {
    for (Key k :
         {Key::F, Key::J, Key::Left, Key::Right, Key::Escape, Key::Enter, Key::Space, Key::Backspace, Key::F11}) {
        Input::injectKey(k, true, 1.0);
        step();
        EXPECT_EQ(key(k), (Edges{true, true, false})) << int(k);
        // The last argument marks a repeat: the key stays held but gets no second pressed edge.
        Input::injectKey(k, true, 1.5, true);
        step();
        EXPECT_EQ(key(k), (Edges{true, false, false})) << int(k);
        Input::injectKey(k, false, 2.0);
        step();
        EXPECT_EQ(key(k), (Edges{false, false, true})) << int(k);
    }
    // A key that was not injected must stay untouched by all the others.
    EXPECT_EQ(key(Key::A), (Edges{false, false, false}));
}

TEST_F(InputTest, ListenersSeeEachEventAtItsOwnTimestamp) {
    std::vector<std::pair<InputEvent::Kind, double>> seen;
    // The listener reads the current event time while it is being called, when it must equal the
    // stamp of the event being delivered. It holds a reference to seen, so it is removed before
    // the test ends.
    const auto id =
        Input::addListener([&](const InputEvent& e) { seen.emplace_back(e.kind, bp::EventTime::current()); });
    Input::injectPointer({1, 1}, true, 10.0005);
    Input::injectKey(Key::J, true, 10.0123);
    Input::injectPointer({2, 2}, false, 10.0161);
    step();
    ASSERT_EQ(seen.size(), 3u);
    // The times are compared exactly, since a stamp is to be passed on unchanged and not rounded
    // to the frame.
    EXPECT_EQ(seen[0], std::make_pair(InputEvent::Kind::PointerDown, 10.0005));
    EXPECT_EQ(seen[1], std::make_pair(InputEvent::Kind::KeyDown, 10.0123));
    EXPECT_EQ(seen[2], std::make_pair(InputEvent::Kind::PointerUp, 10.0161));
    EXPECT_DOUBLE_EQ(Input::pointerEventTime(), 10.0161);
    Input::removeListener(id);
    // A press after the removal must leave the list at three entries.
    Input::injectPointer({1, 1}, true, 11.0);
    step();
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(InputTest, TextAndCompositionForTextFields) {
    Input::injectComposition("にほ", 2, 1.0);
    step();
    EXPECT_EQ(Input::composition(), "にほ");
    // Text still being composed is not yet typed text, so a field must read the two separately.
    EXPECT_EQ(Input::textThisFrame(), "");
    Input::injectText("日本", 1.1);
    Input::injectText("語", 1.2);
    // Both pieces arrive in one frame and are joined in order, and the committed text also clears
    // the composition.
    step();
    EXPECT_EQ(Input::textThisFrame(), "日本語");
    EXPECT_EQ(Input::composition(), "");
    step();
    EXPECT_EQ(Input::textThisFrame(), "");
}

TEST_F(InputTest, TextInputSwitchesThroughTheBackendsHook) {
    std::vector<bool> calls;
    Input::setTextInputHook([&](bool active, bp::RectF) { calls.push_back(active); });
    Input::startTextInput({0, 0, 100, 30});
    EXPECT_TRUE(Input::textInputActive());
    Input::stopTextInput();
    // The second stop changes nothing and must not reach the hook, which is why the list below
    // holds a single false.
    Input::stopTextInput();
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, ReferencePositionScalesFromTheScreen) {
    // This screen is half of 1080 by 1920 in each direction, so positions double: 270 becomes 540
    // and 96 becomes 192.
    bp::Screen::setSize(540, 960);
    Input::injectPointer({270, 96}, true, 1.0);
    step();
    EXPECT_EQ(Input::pointerReferencePosition(), (Vec2{540, 192}));
}

// Each finger is a pointer of its own; the single-pointer queries follow
// the one that went down first until it lifts.
TEST_F(InputTest, FingersArePointersOfTheirOwnAndTheFirstDownIsThePrimary) {
    // The ids are deliberately large and out of order. Pointer numbers follow the order of
    // touching, so 901 gets 1 and 77 gets 2.
    constexpr std::int64_t left = 901, right = 77;
    Input::injectFinger(left, {100, 100}, true, 1.0);
    Input::injectFinger(right, {900, 100}, true, 1.01);
    step();
    ASSERT_EQ(Input::events().size(), 2u);
    EXPECT_EQ(Input::events()[0].pointer, 1);
    EXPECT_EQ(Input::events()[1].pointer, 2);
    EXPECT_EQ(pointer(), (Edges{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 100})) << "the second finger does not move the primary";

    // Reporting a finger as down while it is already down is a move, not a second press.
    Input::injectFinger(right, {950, 120}, true, 1.02);
    Input::injectFinger(right, {950, 120}, false, 1.03);
    step();
    ASSERT_EQ(Input::events().size(), 2u);
    EXPECT_EQ(Input::events()[0].kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(Input::events()[1].kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(Input::events()[1].pointer, 2);
    EXPECT_EQ(pointer(), (Edges{true, false, false})) << "the other finger lifting does not release the primary";
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 100}));

    Input::injectFinger(right, {950, 120}, false, 1.04);  // a second lift of the same finger
    Input::injectFinger(left, {110, 130}, true, 1.05);
    Input::injectFinger(left, {110, 130}, false, 1.06);
    // Of the three injections only two become events, because the finger behind the first is
    // already up. The primary finger moves and then lifts, so the frame ends released at its last
    // position.
    step();
    ASSERT_EQ(Input::events().size(), 2u);
    EXPECT_EQ(pointer(), (Edges{false, false, true}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{110, 130}));

    // Numbers are reused from the lowest free one, the mouse keeps 0.
    Input::injectFinger(right, {500, 500}, true, 1.1);
    Input::injectPointer({10, 10}, true, 1.11);
    step();
    ASSERT_EQ(Input::events().size(), 2u);
    EXPECT_EQ(Input::events()[0].pointer, 1);
    EXPECT_EQ(Input::events()[1].pointer, Input::mousePointer);
    EXPECT_EQ(Input::pointerPosition(), (Vec2{500, 500})) << "the finger went down first";
}

TEST_F(InputTest, FocusChangesAreEventsAndOnlyChangesAreQueued) {
    std::vector<InputEvent::Kind> seen;
    const auto id = Input::addListener([&](const InputEvent& e) { seen.push_back(e.kind); });
    EXPECT_TRUE(Input::appFocused());
    Input::injectFocus(false, 1.0);
    // The second loss brings no change, so the listener is to see one FocusLost, not two.
    Input::injectFocus(false, 1.1);  // minimised after losing the focus
    EXPECT_TRUE(Input::appFocused()) << "applied only at the frame's input step";
    step();
    EXPECT_FALSE(Input::appFocused());
    // A frame without events must not bring the focus back: it is a lasting state, unlike the
    // pressed and released edges.
    step();
    EXPECT_FALSE(Input::appFocused());
    Input::injectFocus(true, 2.0);
    step();
    EXPECT_TRUE(Input::appFocused());
    EXPECT_EQ(seen, (std::vector<InputEvent::Kind>{InputEvent::Kind::FocusLost, InputEvent::Kind::FocusGained}));
    Input::removeListener(id);
}

// This is a plain TEST without the fixture, so no Input exists while the first calls are made.
TEST(InputWithoutInstance, InjectionIsDroppedAndQueriesReadNothing) {
    Input::injectPointer({1, 1}, true, 1.0);
    Input::injectKey(Key::F, true, 1.0);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::keyHeld(Key::F));
    // Without an instance the app counts as focused, unlike the other queries, which read as
    // nothing.
    EXPECT_TRUE(Input::appFocused());
    EXPECT_TRUE(Input::events().empty());
    Input fresh;
    // The first input step would apply the earlier press if it had been stored somewhere for a
    // later instance.
    fresh.processInput();
    EXPECT_FALSE(Input::pointerPressed()) << "nothing queued before this Input existed";
}

}  // namespace
}  // namespace inputtest

namespace inputtest {
namespace {

TEST(CurrentInput, IsTheNewestAliveAndFallsBackWhenItGoes) {
    Input outer;
    {
        Input inner;
        EXPECT_EQ(Input::current(), &inner);
    }
    // The inner Input has left its scope, so the older one must be current again and not a
    // dangling pointer.
    ASSERT_EQ(Input::current(), &outer);
    Input::injectKey(Key::Space, true, 1.0);
    // The injection goes to the current instance, so the key showing up here proves that outer
    // really received it.
    outer.processInput();
    EXPECT_TRUE(Input::keyPressed(Key::Space));
}

}  // namespace
}  // namespace inputtest
