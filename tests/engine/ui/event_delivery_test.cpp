/*
 * Drives the event system with injected pointer input and checks which object receives which
 * event, and in what order. Probes attached to images append "<object> <event>" lines to the
 * fixture's log, so one shared list shows the sequence across objects. A touch is first resolved
 * to the topmost image that accepts it, by canvas and then by sibling order, and the event then
 * climbs from that image to an ancestor that handles it. Tests clear the log between phases, since
 * expectations compare it as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "UiFixture.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

class EventDelivery : public UiTest {
protected:
    // Whose press a tap at the point reaches, or "" when nobody's.
    std::string pressedAt(bp::Vec2 at) {
        // Drops what earlier taps left behind, so a test that reads the log after this call sees
        // this tap alone.
        log.clear();
        tap(at);
        // The object's name is what precedes " down", which is five characters long: "front down"
        // gives "front".
        for (const auto& line : log)
            if (line.ends_with(" down")) return line.substr(0, line.size() - 5);
        return "";
    }

    ClickProbe& target(bp::Object& parent, const std::string& name, float x, float y, float w, float h) {
        bp::Image& img = image(parent, name, x, y, w, h);
        return img.object().add<ClickProbe>(log);
    }

    Log log;
};

TEST_F(EventDelivery, TheTopmostTargetTakesTheTouch) {
    bp::Object& root = canvas();
    target(root, "back", 0, 0, 500, 500);
    target(root, "front", 100, 100, 100, 100);
    EXPECT_EQ(pressedAt({150, 150}), "front");  // later sibling is on top
    EXPECT_EQ(pressedAt({50, 50}), "back");
    EXPECT_EQ(pressedAt({700, 700}), "");
}

TEST_F(EventDelivery, AnOverlayBlocksWhatLiesBeneathUntilItIsHidden) {
    bp::Object& root = canvas("Canvas", 0);
    target(root, "button", 100, 100, 200, 100);
    bp::Object& overlay = canvas("FadeCanvas", 100);
    bp::Image& dim = image(overlay, "dim", 0, 0, 0, 0);
    dim.object().get<bp::RectTransform>()->stretch();
    dim.color = bp::Color::black().withAlpha(0);  // still takes touches while clear

    EXPECT_EQ(pressedAt({150, 150}), "");
    overlay.setActive(false);
    EXPECT_EQ(pressedAt({150, 150}), "button");
    overlay.setActive(true);
    // The overlay is active again here, so the touch gets through because of this flag alone.
    dim.raycastTarget = false;
    EXPECT_EQ(pressedAt({150, 150}), "button");
}

TEST_F(EventDelivery, SkippedTargetsLetTheTouchThroughToWhatLiesBelow) {
    struct Case {
        const char* name;
        void (*skip)(bp::Image&);
    };
    const Case cases[] = {
        {"inactive object", [](bp::Image& i) { i.object().setActive(false); }},
        {"disabled image", [](bp::Image& i) { i.setEnabled(false); }},
        {"not a raycast target", [](bp::Image& i) { i.raycastTarget = false; }},
        {"inactive parent", [](bp::Image& i) { i.object().parent()->setActive(false); }},
    };
    bp::Object& root = canvas();
    target(root, "below", 0, 0, 400, 400);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bp::Object& holder = bp::Object::create("holder", &root);
        // target() hands back the probe, so the image that the case works on is fetched from the
        // probe's object.
        bp::Image& img = *target(holder, "cover", 0, 0, 400, 400).object().get<bp::Image>();
        // Shows that the cover does take the touch at first, so the second result can be put down
        // to skip().
        EXPECT_EQ(pressedAt({200, 200}), "cover");
        c.skip(img);
        EXPECT_EQ(pressedAt({200, 200}), "below");
        // Keeps this case's cover out of the hit tests of the cases that follow.
        holder.setActive(false);
    }
}

TEST_F(EventDelivery, CanvasesAreHitTestedBySortingOrderAndOnlyWithAHitTester) {
    bp::Object& high = canvas("high", 5);
    target(high, "onHigh", 0, 0, 300, 300);
    bp::Object& low = canvas("low", 1);  // switched on later, but sorted lower
    target(low, "onLow", 0, 0, 300, 300);
    EXPECT_EQ(pressedAt({10, 10}), "onHigh");

    // Order 0 now lies under the 1 of the other canvas. The new order counts from the next tap,
    // with no need to switch the canvas off and on.
    high.get<bp::Canvas>()->sortingOrder = 0;
    EXPECT_EQ(pressedAt({10, 10}), "onLow");

    // Created without a hit tester, so even order 50 does not let it take the touch from the
    // canvas beneath.
    bp::Object& blind = canvas("blind", 50, false);
    target(blind, "onBlind", 0, 0, 300, 300);
    EXPECT_EQ(pressedAt({10, 10}), "onLow");

    // Camera canvases lie below overlay canvases whatever their order.
    bp::Object& cameraCanvas = canvas("camera", 1000);
    cameraCanvas.get<bp::Canvas>()->renderMode = bp::RenderMode::ScreenSpaceCamera;
    target(cameraCanvas, "onCamera", 0, 0, 300, 300);
    EXPECT_EQ(pressedAt({10, 10}), "onLow");
}

TEST_F(EventDelivery, EventsGoToTheNearestAncestorThatHandlesThem) {
    bp::Object& root = canvas();
    bp::Image& row = image(root, "row", 0, 0, 500, 100);
    row.object().add<ClickProbe>(log);
    bp::Image& icon = image(row.object(), "icon", 10, 10, 50, 50);
    // It covers 10 to 30 on both axes, so (15, 15) hits this label. Neither it nor the icon has a
    // handler, and the event climbs two levels to the row.
    bp::Image& label = image(icon.object(), "label", 0, 0, 20, 20);
    (void)label;
    EXPECT_EQ(pressedAt({15, 15}), "row");
    EXPECT_EQ(log, (Log{"row down", "row click"}));
}

TEST_F(EventDelivery, EachEventRunsAtItsInputTimestamp) {
    bp::Object& root = canvas();
    std::vector<double> times;
    image(root, "pad", 0, 0, 500, 500).object().add<Probe>(log, &times);
    // All three inputs wait for the same step(), yet the handlers must see the time of the input
    // and not that of the frame.
    bp::Input::injectPointer({100, 100}, true, 7.25);
    bp::Input::injectPointer({100, 300}, true, 7.5);
    bp::Input::injectPointer({100, 300}, false, 7.75);
    step();
    // The move of 200 pixels starts the drag and also delivers its first step, hence 7.5 twice.
    // The release yields three events at 7.75. The click survives the drag because the pad handles
    // both itself.
    EXPECT_EQ(log, (Log{"pad down", "pad beginDrag", "pad drag", "pad up", "pad click", "pad endDrag"}));
    EXPECT_EQ(times, (std::vector<double>{7.25, 7.5, 7.5, 7.75, 7.75, 7.75}));
}

TEST_F(EventDelivery, ADragInsideTheThresholdStillClicks) {
    bp::Object& root = canvas();
    image(root, "pad", 0, 0, 500, 500).object().add<Probe>(log);
    press({100, 100});
    moveTo({104, 105});
    release({104, 105});
    EXPECT_EQ(log, (Log{"pad down", "pad up", "pad click"}));
}

TEST_F(EventDelivery, ADragStartedOnAButtonGoesToTheScrollingAncestorAndCancelsTheClick) {
    bp::Object& root = canvas();
    bp::Image& list = image(root, "list", 0, 0, 500, 1000);
    list.object().add<Probe>(log);
    bp::Image& row = image(list.object(), "row", 0, 0, 500, 100);
    row.object().add<ClickProbe>(log);

    press({50, 50});
    moveTo({50, 150});
    moveTo({50, 250});
    release({50, 250});
    // The row handles no drags, so the list takes over and the row gets no click. The first move
    // gives both beginDrag and drag, the second another drag.
    EXPECT_EQ(log, (Log{"row down", "list beginDrag", "list drag", "list drag", "list endDrag"}));
}

TEST_F(EventDelivery, HoverEntersAndLeavesAlongTheAncestry) {
    bp::Object& root = canvas();
    bp::Image& panel = image(root, "panel", 0, 0, 500, 500);
    panel.object().add<FocusProbe>(log);
    bp::Image& a = image(panel.object(), "a", 0, 0, 100, 100);
    a.object().add<FocusProbe>(log);
    bp::Image& b = image(panel.object(), "b", 200, 0, 100, 100);
    b.object().add<FocusProbe>(log);
    pointer({50, 50}, false);
    pointer({250, 50}, false);
    pointer({400, 400}, false);
    pointer({900, 900}, false);
    // Entering runs from the outside in. Moving from a to b stays within the panel, so the panel
    // gets neither an exit nor a second enter.
    EXPECT_EQ(log, (Log{"panel enter", "a enter", "a exit", "b enter", "b exit", "panel exit"}));
}

TEST_F(EventDelivery, TheSelectionMovesWithPressesAndClearsOnEmptySpace) {
    bp::Object& root = canvas();
    bp::Image& a = image(root, "a", 0, 0, 100, 100);
    a.object().add<FocusProbe>(log);
    bp::Image& b = image(root, "b", 200, 0, 100, 100);
    b.object().add<FocusProbe>(log);

    // The probes select nothing themselves; selecting is the caller's.
    events.setSelected(&a.object());
    EXPECT_EQ(events.selected(), &a.object());
    // Selecting the selected object again adds nothing to the log.
    events.setSelected(&a.object());
    events.setSelected(&b.object());
    EXPECT_EQ(log, (Log{"a select", "a deselect", "b select"}));

    log.clear();
    pointer({50, 50}, false);
    tap({50, 50});  // a can be selected: pressing it leaves the choice to a
    EXPECT_EQ(log, (Log{"a enter", "b deselect", "a down"}));
    // The press took the selection from b without giving it to a, so nothing is selected until a
    // handler or the caller decides.
    EXPECT_EQ(events.selected(), nullptr);

    events.setSelected(&a.object());
    log.clear();
    tap({900, 900});
    EXPECT_EQ(log, (Log{"a exit", "a deselect"}));
    EXPECT_EQ(events.selected(), nullptr);
}

TEST_F(EventDelivery, ADestroyedPressTargetIsNotCalledOnRelease) {
    bp::Object& root = canvas();
    bp::Image& pad = image(root, "pad", 0, 0, 500, 500);
    pad.object().add<Probe>(log);
    press({100, 100});
    // The pointer is still down on the pad. The release comes a frame later and must bring neither
    // an up nor a click.
    bp::Object::destroy(pad.object());
    step();
    release({100, 100});
    EXPECT_EQ(log, (Log{"pad down"}));
}

}  // namespace
}  // namespace uitest
