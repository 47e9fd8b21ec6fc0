// The window backend turns SDL's touch and focus events into input: every
// finger a pointer of its own, and one focus change however many of SDL's
// events report it. Runs on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/app/SdlBackend.h"
#include "platform/input/Input.h"

namespace apptest {
namespace {

using Kind = bp::InputEvent::Kind;

// Finger coordinates are fractions of the window from 0 to 1, with y growing downwards as SDL has
// it. SDL_PushEvent copies the event, so the local may go out of scope.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void pushWindow(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

void pushApp(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

TEST(SdlEventTranslation, FingersArePointersOfTheirOwnAndFocusChangesArriveOnce) {
    // Has to be set before the backend is created, because SDL picks its video driver when video
    // is initialised.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bp::Input input;
    std::unique_ptr<bp::SdlBackend> backend;
    try {
        backend = std::make_unique<bp::SdlBackend>(bp::SdlWindowOptions{.renderer = bp::RendererChoice::Software});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no offscreen window: " << error.what();
    }
    // Creating a window queues events of its own. They are pumped and processed here so that the
    // list compared below holds only what the test pushes.
    backend->pumpEvents();
    input.processInput();  // what SDL reports of the new window

    pushFinger(SDL_FINGERDOWN, 1001, 0.25f, 0.9f);
    pushFinger(SDL_FINGERDOWN, 1002, 0.75f, 0.9f);
    // The first finger lifts before the second one moves, which shows that the second keeps
    // pointer 2 when pointer 1 is gone.
    pushFinger(SDL_FINGERUP, 1001, 0.25f, 0.9f);
    pushFinger(SDL_FINGERMOTION, 1002, 0.7f, 0.8f);
    // Three events in a row report that focus is lost and two that it is back, yet one FocusLost
    // and one FocusGained are expected.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushApp(SDL_APP_WILLENTERBACKGROUND);
    pushApp(SDL_APP_DIDENTERFOREGROUND);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(backend->pumpEvents());
    input.processInput();

    struct Seen {
        Kind kind;
        int pointer;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (const bp::InputEvent& e : bp::Input::events()) seen.push_back({e.kind, e.pointer});
    const std::vector<Seen> expected{{Kind::PointerDown, 1}, {Kind::PointerDown, 2}, {Kind::PointerUp, 1},
                                     {Kind::PointerMove, 2}, {Kind::FocusLost, 0},   {Kind::FocusGained, 0}};
    // Stops the test on a mismatch, since the lines below index into the events by position.
    ASSERT_EQ(seen, expected);
    const auto& events = bp::Input::events();
    EXPECT_LT(events[0].position.x, events[1].position.x) << "each finger at its own place";
    // The finger moved from 0.9 to 0.8 in SDL's downward y, which is up the screen and so a larger
    // y in the input.
    EXPECT_GT(events[3].position.y, events[1].position.y) << "screen y grows upwards";
    EXPECT_TRUE(bp::Input::appFocused());
}

}  // namespace
}  // namespace apptest
