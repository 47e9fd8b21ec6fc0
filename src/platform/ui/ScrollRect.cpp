/*
 * Moves a content rectangle behind a view by changing its anchored position. Bounds and overshoot
 * are measured in canvas units, while the anchored position is in the units of the content's
 * parent, so moves are divided by contentScale on the way. A drag sets the position from where it
 * began; onUpdate then measures the speed of that motion and, after release, uses it to glide or
 * springs the content back. onUpdate also reports movement, whoever caused it, by comparing with
 * the previous update's position.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectFrame.h"

namespace bp {
namespace {

float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content goes when pulled `past` beyond its end: less and less.
float rubberDelta(float past, float viewSize) {
    // The result approaches viewSize but does not reach it. In a view of 100, a pull of 100 gives
    // about 35; the sign of past is kept.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(past) * 0.55f / viewSize + 1)) * viewSize * (past < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for large time steps, so
    // the spring does not blow up on a slow frame.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has crossed the target from either side; stopping there prevents
    // overshoot.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace

// Without a viewport the scroll view's own rectangle is the view.
RectF ScrollRect::viewRectInCanvas() const {
    const RectTransform* view = viewport.get();
    return frameOf(view ? view->object() : object()).canvasRect();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const RectF r = viewRectInCanvas();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    const RectTransform* c = content.get();
    if (!c) return viewBounds();
    const RectF r = c->canvasRect();
    Bounds b{{r.x, r.y}, {r.xMax(), r.yMax()}};
    // Content smaller than the view fills it, placed by its pivot.
    const Vec2 view = viewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 100, content of 60 and a pivot of 1, the missing 40 all goes below min,
        // so the content rests against the top or right. Afterwards the bounds are at least as
        // large as the view.
        const float missing = at(view, axis) - at(b.size(), axis);
        if (missing > 0) {
            at(b.min, axis) -= missing * at(c->pivot, axis);
            at(b.max, axis) += missing * (1 - at(c->pivot, axis));
        }
    }
    return b;
}

// The correction, in canvas units, that would bring the content back to cover the view after
// moving by delta; zero if it still covers it. If content min would lie at 30 and the view's at 0,
// the result is -30. Axes that do not scroll report zero.
Vec2 ScrollRect::offsetPastView(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = viewBounds();
    Bounds b = contentBounds();
    b.min = b.min + delta;
    b.max = b.max + delta;
    const bool moves[] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        if (at(b.min, axis) > at(view.min, axis)) at(offset, axis) = at(view.min, axis) - at(b.min, axis);
        else if (at(b.max, axis) < at(view.max, axis)) at(offset, axis) = at(view.max, axis) - at(b.max, axis);
    }
    return offset;
}

// Callers test this before dividing by contentScale.
bool ScrollRect::shrunkToNothing() const {
    const Vec2 scale = contentScale();
    return scale.x == 0 || scale.y == 0;
}

// The parent's scale, not the content's own, because anchoredPosition is measured in the parent's
// units.
Vec2 ScrollRect::contentScale() const {
    const RectTransform* c = content.get();
    const Object* parent = c ? c->object().parent() : nullptr;
    return parent ? frameOf(*parent).scale : Vec2{1, 1};
}

Vec2 ScrollRect::cursorInCanvas(const PointerEventData& data) const {
    const Canvas* canvas = Canvas::rootOf(object());
    return canvas ? canvas->screenToCanvas(data.position) : data.position;
}

// An axis that is switched off keeps its present position, whatever the caller computed.
void ScrollRect::moveContentTo(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->setAnchoredPosition(position);
}

float ScrollRect::normalizedPosition(int axis) const {
    const Bounds view = viewBounds(), b = contentBounds();
    const float hidden = at(b.size(), axis) - at(view.size(), axis);
    // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
    // other.
    if (hidden <= 0) return at(view.min, axis) > at(b.min, axis) ? 1.0f : 0.0f;
    // 0 shows the content's left or bottom end, 1 its right or top. With the view's min at 0, the
    // content's at -50 and 200 hidden, this gives 0.25.
    return (at(view.min, axis) - at(b.min, axis)) / hidden;
}

void ScrollRect::setNormalizedPosition(float position, int axis) {
    RectTransform* c = content.get();
    if (!c || shrunkToNothing()) return;
    const Bounds view = viewBounds(), b = contentBounds();
    const float hidden = at(b.size(), axis) - at(view.size(), axis);
    // The distance from where the content's min is to where it should be. From a min of -50 with
    // 200 hidden, position 1 needs -200, so delta is -150; under a parent scale of 2 the content
    // moves by -75.
    const float delta = at(view.min, axis) - position * hidden - at(b.min, axis);
    if (std::abs(delta) <= 0.001f) return;
    Vec2 p = c->anchoredPosition();
    at(p, axis) += delta / at(contentScale(), axis);
    c->setAnchoredPosition(p);
}

Vec2 ScrollRect::normalizedPosition() const { return {normalizedPosition(0), normalizedPosition(1)}; }
void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedPosition(position.x, 0);
    setNormalizedPosition(position.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return normalizedPosition(0); }
void ScrollRect::setHorizontalNormalizedPosition(float position) { setNormalizedPosition(position, 0); }
float ScrollRect::verticalNormalizedPosition() const { return normalizedPosition(1); }
void ScrollRect::setVerticalNormalizedPosition(float position) { setNormalizedPosition(position, 1); }

// Stops a glide still running from an earlier drag.
void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!content) return;
    // Both starting points are kept for the whole drag, so onDrag works from the total pull and
    // rubber-band resistance does not build up from event to event.
    cursorStart_ = cursorInCanvas(data);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!dragging_ || !c || shrunkToNothing()) return;
    const Vec2 scale = contentScale();
    const Vec2 pulled = cursorInCanvas(data) - cursorStart_;
    Vec2 position{contentStart_.x + pulled.x / scale.x, contentStart_.y + pulled.y / scale.y};
    const Vec2 now = c->anchoredPosition();
    // The wanted move is converted to canvas units, as offsetPastView expects.
    const Vec2 past = offsetPastView({(position.x - now.x) * scale.x, (position.y - now.y) * scale.y});
    const Vec2 viewSize = viewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
        const float over = at(past, axis);
        if (over == 0) continue;
        // This first puts the content exactly at its end; the elastic type then gives back part of
        // the pull. Pulled 100 past in a view of 100, over is -100 and the content ends up about
        // 35 past.
        at(position, axis) += over / at(scale, axis);
        if (movementType == MovementType::Elastic)
            at(position, axis) -= rubberDelta(over, at(viewSize, axis)) / at(scale, axis);
    }
    moveContentTo(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

// A drag cut short by disabling would otherwise keep onUpdate from gliding or springing back
// later.
void ScrollRect::onDisable() { dragging_ = false; }

void ScrollRect::onUpdate() {
    RectTransform* c = content.get();
    if (!c || shrunkToNothing()) return;
    const float dt = Time::unscaledDeltaTime();
    const Vec2 scale = contentScale();
    const Vec2 past = offsetPastView({});
    const bool moves[] = {horizontal, vertical};
    // During a drag onDrag alone places the content.
    if (!dragging_ && (past != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = at(velocity_, axis);
            if (!moves[axis]) {
                speed = 0;
            } else if (movementType == MovementType::Elastic && at(past, axis) != 0) {
                // The spring's target is the position at which the content just covers the view
                // again.
                const float target = at(position, axis) + at(past, axis) / at(scale, axis);
                at(position, axis) = smoothDamp(at(position, axis), target, speed, elasticity, dt);
                // The spring only nears its end; settle once it is under a unit away.
                if (std::abs(speed) < 1) {
                    speed = 0;
                    if (std::abs(target - at(position, axis)) < 1) at(position, axis) = target;
                }
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, which makes the
                // slowdown independent of frame rate: at 0.25, half a second halves the speed.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) speed = 0;
                at(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The glide may have carried the content past its end within this step, so the new
        // position is corrected before it is applied.
        if (movementType == MovementType::Clamped) {
            const Vec2 now = c->anchoredPosition();
            const Vec2 over = offsetPastView({(position.x - now.x) * scale.x, (position.y - now.y) * scale.y});
            position = {position.x + over.x / scale.x, position.y + over.y / scale.y};
        }
        moveContentTo(position);
    }

    const Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        // Speed in the content parent's units per second, blended in to smooth uneven pointer
        // movement: a frame of 0.02 s takes 20% of the new value, one of 0.1 s or longer takes all
        // of it.
        const Vec2 fresh = (now - previousPosition_) * (1 / dt);
        const float t = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (fresh - velocity_) * t;
    }
    // The first update has nothing to compare with and only records the position. Later, several
    // moves between two updates raise a single event.
    if (hasPrevious_ && now != previousPosition_) onValueChanged.invoke(normalizedPosition());
    previousPosition_ = now;
    hasPrevious_ = true;
}

}  // namespace bp
