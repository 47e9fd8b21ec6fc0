#pragma once
// One input event, stamped on the monotonic clock.
#include <string>

#include "platform/core/Transform.h"
#include "platform/input/Key.h"

namespace bp {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Composition };

    Kind kind = Kind::PointerMove;
    double timestamp = 0;  // MonotonicClock seconds
    Vec2 position;         // pointer events: screen pixels, origin bottom left
    Key key = Key::Unknown;
    bool repeat = false;   // KeyDown held long enough to repeat
    std::string text;      // Text: committed UTF-8; Composition: the text being composed
    int cursor = 0;        // Composition: cursor position in characters
};

}  // namespace bp
