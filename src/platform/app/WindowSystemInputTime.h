#pragma once
// The window system's own time of an input event. SDL stamps its events when
// it collects them; the window system stamps each key, button, motion or
// touch event when it happens and tells it in a message of its own that SDL
// hands through just before the SDL events made of it: the X server's raw
// event on the desktop, the page's note of the DOM event's timeStamp in a
// browser.
#include <SDL.h>

#include <optional>

namespace bp {

struct WindowSystemInputTime {
    enum class Source { Key, Pointer, Finger };
    Source source;
    double at;       // bp::MonotonicClock seconds
    int events = 1;  // how many SDL events of the source follow with this time
};

// Asks SDL for the window system's messages (off by default).
void enableWindowSystemMessages();
// The time an input message carries, taken at `monotonicNow`; empty for any
// other event.
std::optional<WindowSystemInputTime> windowSystemInputTime(const SDL_Event& event, double monotonicNow);

}  // namespace bp
