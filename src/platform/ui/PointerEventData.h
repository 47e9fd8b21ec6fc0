#pragma once
// What the event system knows about the pointer while it delivers an event.
// Positions are screen pixels, origin bottom left.
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace bp {

struct PointerEventData {
    // 0 the mouse, from 1 a finger; a shortcut key pressing a button has a
    // negative one.
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since the previous pointer event
    Vec2 pressPosition;
    Ref<Object> pointerEnter;  // topmost target under the pointer
    Ref<Object> pointerPress;  // the object that took the press
    Ref<Object> pointerClick;  // the object a release over it would click
    Ref<Object> pointerDrag;   // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
};

}  // namespace bp
