#pragma once
// The layout maths of UI objects: where an object's own space lies in its
// canvas's space. Computed from the root canvas down.
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace bp {

class Object;

struct RectFrame {
    RectF local;       // the object's rectangle in its own units, relative to its pivot
    Vec2 origin;       // where its pivot lies in canvas space
    Vec2 scale{1, 1};  // canvas units per unit of its own

    // The frame of a root canvas of the given size.
    static RectFrame ofCanvas(Vec2 size);
    // The frame of a child of the object this frame belongs to.
    RectFrame child(const Object& child) const;

    RectF canvasRect() const;
    Vec2 toCanvas(Vec2 local) const { return {origin.x + scale.x * local.x, origin.y + scale.y * local.y}; }
};

// The frame of any object under a canvas (a root object is taken as a
// canvas of the screen's size).
RectFrame frameOf(const Object& object);
// Its rectangle in screen pixels (its canvas's scale applied).
RectF screenRectOf(const Object& object);

}  // namespace bp
