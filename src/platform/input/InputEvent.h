#pragma once
// One input event, stamped on the monotonic clock.
#include <string>

#include "platform/core/Transform.h"
#include "platform/input/Key.h"

namespace bp {

struct InputEvent {
    // FocusLost: the window lost the keyboard focus, was minimised or the
    // app went to the background; FocusGained: it is back in front.
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Composition, FocusLost, FocusGained };

    Kind kind = Kind::PointerMove;
    double timestamp = 0;  // MonotonicClock seconds
    Vec2 position;         // pointer events: screen pixels, origin bottom left
    int pointer = 0;       // pointer events: 0 the mouse, from 1 a finger on the screen
    Key key = Key::Unknown;
    bool repeat = false;  // KeyDown held long enough to repeat
    std::string text;     // Text: committed UTF-8; Composition: the text being composed
    int cursor = 0;       // Composition: cursor position in characters
};

}  // namespace bp
