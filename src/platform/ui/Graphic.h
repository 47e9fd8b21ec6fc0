#pragma once
// Something a canvas draws in its object's rectangle, and a target for
// touches while raycastTarget is set.
#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace bp {

class Renderer;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectF canvasRect() const;

    // Set by a selectable's colour transition; drawn colour is color × tint.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    Color drawnColor() const { return color * tint_; }

    // screenRect: the object's rectangle in screen pixels; pixelsPerUnit:
    // screen pixels per unit of the object's own size.
    virtual void draw(Renderer& renderer, RectF screenRect, float pixelsPerUnit) const = 0;
    // canvasPoint lies in the rectangle; answers whether it counts as a hit.
    virtual bool hits(Vec2 /*canvasPoint*/) const { return true; }

private:
    Color tint_ = Color::white();
};

}  // namespace bp
