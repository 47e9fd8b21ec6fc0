/*
 * Gives UI tests a running engine and short helpers to lay out objects and act as the user. The
 * tests build canvases and images, then send pointer or key events; each event helper injects one
 * event and runs one frame, so the engine has had a turn before the helper returns. Pointer events
 * are stamped from a clock that moves on with the frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

// An engine with input and the event system, on a 1080 × 1920 screen.
// Pointer positions are screen pixels; unscaled canvases use the same units.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        bp::Screen::setSize(1080, 1920);
        engine->addSystem(&input);
        engine->addSystem(&events);
    }
    // The screen's size and insets are static state, so they are put back for the next test.
    ~UiTest() override {
        bp::Screen::setSize(1080, 1920);
        bp::Screen::setInsets({});
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->frame(1.0f / 60.0f);
            // Keeps pointer timestamps in step with engine time: events three frames apart are
            // stamped 0.05 s apart.
            clock += 1.0 / 60.0;
        }
    }

    bp::Object& canvas(const std::string& name = "Canvas", int sortingOrder = 0, bool hitTested = true) {
        bp::Object& object = bp::Object::create(name);
        auto& c = object.add<bp::Canvas>();
        c.sortingOrder = sortingOrder;
        if (hitTested) object.add<bp::GraphicRaycaster>();
        return object;
    }

    // A child placed by its bottom-left corner in its parent's space.
    static bp::RectTransform& place(bp::Object& object, float x, float y, float w, float h) {
        // Reuses an existing transform, so place() can also move an object later. With anchors and
        // pivot all at zero, (10, 20, 100, 50) covers x from 10 to 110 and y from 20 to 70.
        auto* rt = object.get<bp::RectTransform>();
        if (!rt) rt = &object.add<bp::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {w, h};
        rt->setAnchoredPosition({x, y});
        return *rt;
    }

    static bp::Image& image(bp::Object& parent, const std::string& name, float x, float y, float w, float h) {
        bp::Object& object = bp::Object::create(name, &parent);
        place(object, x, y, w, h);
        return object.add<bp::Image>();
    }

    // Each call is one frame's worth of pointer events.
    void press(bp::Vec2 at) { pointer(at, true); }
    // Same event as press(): the pointer stays down, so this drags and does not hover.
    void moveTo(bp::Vec2 at) { pointer(at, true); }
    void release(bp::Vec2 at) { pointer(at, false); }
    // Takes two frames, one for down and one for up.
    void tap(bp::Vec2 at) {
        press(at);
        release(at);
    }
    void pointer(bp::Vec2 at, bool down) {
        bp::Input::injectPointer(at, down, clock);
        step();
    }
    // The caller gives the timestamp here; clock is not used for it, though it still moves on by
    // the frame.
    void key(bp::Key k, bool down, double timestamp) {
        bp::Input::injectKey(k, down, timestamp);
        step();
    }

    std::unique_ptr<bp::Engine> engine = std::make_unique<bp::Engine>();
    bp::Input input;
    bp::EventSystem events;
    double clock = 100;
};

}  // namespace uitest
