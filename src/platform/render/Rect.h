#pragma once
// Axis-aligned rectangles. Screen rectangles are in pixels of the game's
// picture, with the origin at its bottom left and y growing upward.
#include <algorithm>

#include "platform/core/Transform.h"

namespace bp {

struct RectF {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    bool empty() const { return width <= 0 || height <= 0; }
    RectF intersect(const RectF& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const RectF&) const = default;
};

// A rectangle of whole pixels inside a picture, origin at its top left.
struct RectI {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectI&) const = default;
};

}  // namespace bp
