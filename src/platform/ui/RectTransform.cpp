/*
 * Converts between the stored position and size and the corner offsets, and leaves the rectangle
 * queries to the frame calculation, which runs anew on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectFrame.h"

namespace bp {

Vec2 RectTransform::anchoredPosition() const { return object().transform.position; }
void RectTransform::setAnchoredPosition(Vec2 position) { object().transform.position = position; }

Vec2 RectTransform::offsetMin() const {
    const Vec2 p = anchoredPosition();
    return {p.x - sizeDelta.x * pivot.x, p.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 p = anchoredPosition();
    return {p.x + sizeDelta.x * (1 - pivot.x), p.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower-left corner while the upper-right stays put, so offsetMax must be read before
// sizeDelta changes. With offsetMax.x 50, pivot 0.5 and a new offset of 10, sizeDelta becomes 40
// and the position 30, which gives offsetMax 50 again.
void RectTransform::setOffsetMin(Vec2 offset) {
    const Vec2 max = offsetMax();
    sizeDelta = max - offset;
    setAnchoredPosition({offset.x + sizeDelta.x * pivot.x, offset.y + sizeDelta.y * pivot.y});
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 min = offsetMin();
    sizeDelta = offset - min;
    setAnchoredPosition({min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y});
}

// The pivot is kept.
void RectTransform::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    setAnchoredPosition({0, 0});
}

RectF RectTransform::rect() const { return frameOf(object()).local; }
RectF RectTransform::canvasRect() const { return frameOf(object()).canvasRect(); }
RectF RectTransform::screenRect() const { return screenRectOf(object()); }
Canvas* RectTransform::canvas() const { return Canvas::rootOf(object()); }

}  // namespace bp
