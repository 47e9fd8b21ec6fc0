#pragma once
// Placement of a UI object inside its parent's rectangle: anchors (fractions
// of the parent's rectangle), a pivot (fraction of its own), the pivot's
// offset from the anchors and the size beyond the anchors' span. Canvas
// space has its origin at the canvas's bottom left, y upward, in canvas
// units. The object's transform.scale scales it about its pivot; its
// transform.position is the anchored position. An object under a canvas
// without a RectTransform fills its parent; a root canvas's own rectangle
// is the whole canvas, whatever its RectTransform says.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace bp {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    // When set, the object is a rectangle of this size in its own units,
    // scaled down uniformly (never up) to fit the rectangle its anchors and
    // offsets span, and placed in the room left over by its pivot (0: left
    // or bottom, 1: right or top): a layout authored at one size keeps its
    // shape in a smaller area. A zero height fits the width alone: the object
    // then spans the whole height.
    Vec2 fitSize{0, 0};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    // The lower-left and upper-right corners' offsets from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // Fill the parent: anchors (0, 0) to (1, 1), both offsets zero.
    void stretch();

    // The rectangle in the object's own units, relative to its pivot.
    RectF rect() const;
    // The rectangle in its canvas's space, after every ancestor's scale.
    RectF canvasRect() const;
    // The same in screen pixels, origin bottom left: for placing world
    // effects on a UI element (through the camera) or an IME window.
    RectF screenRect() const;
    // The root canvas it is drawn on, or nullptr.
    Canvas* canvas() const;
};

}  // namespace bp
