/*
 * Works out where UI objects lie on their canvas. frameOf climbs to the topmost canvas, then
 * applies child once per level on the way down, each frame mapping an object's own units to canvas
 * units by an origin and a scale. Nothing is cached, so each call walks the whole chain again.
 */
#include "platform/ui/RectFrame.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace bp {

RectFrame RectFrame::ofCanvas(Vec2 size) { return {{0, 0, size.x, size.y}, {0, 0}, {1, 1}}; }

RectFrame RectFrame::child(const Object& child) const {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0}, fitSize{0, 0};
    if (const auto* rt = child.get<RectTransform>()) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
        fitSize = rt->fitSize;
    }
    const Vec2 position = child.transform.position;
    // Edges are in the parent's units. For a parent from -100 to 100, centred anchors and pivot,
    // position 10 and size 50, left is -15 and right 35.
    float left = local.x + anchorMin.x * local.width + position.x - sizeDelta.x * pivot.x;
    const float right = local.x + anchorMax.x * local.width + position.x + sizeDelta.x * (1 - pivot.x);
    float bottom = local.y + anchorMin.y * local.height + position.y - sizeDelta.y * pivot.y;
    const float top = local.y + anchorMax.y * local.height + position.y + sizeDelta.y * (1 - pivot.y);
    float width = right - left, height = top - bottom;
    // A fitted object keeps its own size and is scaled by `fit` instead.
    Vec2 ownSize{width, height};
    float fit = 1;
    if (fitSize.x > 0 && fitSize.y > 0) {
        // Fitting 400×200 into 200×200 gives 0.5: the result is 200×100, and a centred pivot
        // raises it by 50. The lower clamp turns a negative area into zero size.
        fit = std::clamp(std::min(width / fitSize.x, height / fitSize.y), 0.0f, 1.0f);
        left += (width - fitSize.x * fit) * pivot.x;
        bottom += (height - fitSize.y * fit) * pivot.y;
        width = fitSize.x * fit;
        height = fitSize.y * fit;
        ownSize = fitSize;
    } else if (fitSize.x > 0) {
        fit = std::clamp(width / fitSize.x, 0.0f, 1.0f);
        left += (width - fitSize.x * fit) * pivot.x;
        width = fitSize.x * fit;
        // The height is divided by fit because the scale multiplies it again: 300 at fit 0.5 is
        // 600 own units. A zero fit must not divide.
        ownSize = {fitSize.x, fit > 0 ? height / fit : 0};
    }
    // Taken after fitting, which may have moved and resized the rectangle.
    const Vec2 pivotPoint{left + pivot.x * width, bottom + pivot.y * height};

    RectFrame out;
    out.local = {-pivot.x * ownSize.x, -pivot.y * ownSize.y, ownSize.x, ownSize.y};
    out.origin = toCanvas(pivotPoint);
    // fit goes into the scale, so children are laid out against the unscaled own size.
    out.scale = {scale.x * child.transform.scale.x * fit, scale.y * child.transform.scale.y * fit};
    return out;
}

RectF RectFrame::canvasRect() const {
    const Vec2 a = toCanvas({local.x, local.y});
    const Vec2 b = toCanvas({local.xMax(), local.yMax()});
    // A negative scale swaps the corners; ordering them keeps width and height from going
    // negative.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

RectFrame frameOf(const Object& object) {
    std::vector<const Object*> chain;
    const Object* root = &object;
    // Later canvases overwrite earlier ones, so the topmost wins and nested ones are laid out like
    // ordinary objects. Without a canvas the root stays the object itself.
    for (const Object* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (o->get<Canvas>()) root = o;
    }
    while (chain.back() != root) chain.pop_back();

    const Canvas* canvas = root->get<Canvas>();
    RectFrame frame = RectFrame::ofCanvas(canvas ? canvas->size() : Screen::size());
    // Starts after the root, whose frame is already made.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) frame = frame.child(**it);
    return frame;
}

RectF screenRectOf(const Object& object) {
    const RectF r = frameOf(object).canvasRect();
    const Canvas* canvas = Canvas::rootOf(object);
    return canvas ? canvas->canvasToScreen(r) : r;
}

}  // namespace bp
