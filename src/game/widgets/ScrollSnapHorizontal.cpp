/*
 * Lets the base scroll view follow the finger and, once the drag ends, eases the position toward a
 * page. onEndDrag picks the page with UpdateIndex and derives targetPosition from it, and onUpdate
 * then closes the gap frame by frame while draggingFlag is clear.
 */
#include "game/widgets/ScrollSnapHorizontal.h"

#include <algorithm>
#include <cmath>

#include "game/widgets/ScrollPointerScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
// Closer than this, the glide lands on its target.
constexpr float kLandingDistance = 0.009f;
}  // namespace

// The first page lies at 0 and the last at 1, so three pages give a step of 0.5.
void ScrollSnapHorizontal::onCreate() { decimalHorizontalPages = 1.0f / static_cast<float>(HorizontalPages - 1); }

void ScrollSnapHorizontal::onStart() {
    targetPosition = GetSnapPosition();
    scrollePointerObject = bp::Engine::current().find("ScrollPointer");
    if (scrollePointerObject) scrollePointer = scrollePointerObject->get<ScrollPointerScript>();
}

bp::Vec2 ScrollSnapHorizontal::GetSnapPosition() const {
    return {decimalHorizontalPages * static_cast<float>(PageIndexHorizontal), 0};
}

void ScrollSnapHorizontal::onBeginDrag(bp::PointerEventData& data) {
    ScrollRect::onBeginDrag(data);
    draggingFlag = true;
}

void ScrollSnapHorizontal::onEndDrag(bp::PointerEventData& data) {
    ScrollRect::onEndDrag(data);
    UpdateIndex();
    targetPosition = GetSnapPosition();
    draggingFlag = false;
}

void ScrollSnapHorizontal::onUpdate() {
    ScrollRect::onUpdate();
    const float now = horizontalNormalizedPosition();
    if (draggingFlag || now == targetPosition.x) return;
    // With smooth at 10, a frame of 0.1 seconds or longer gives factor 1, so a slow frame lands on
    // the target instead of overshooting it.
    const float factor = std::min(1.0f, smooth * bp::Time::deltaTime());
    float next = now + (targetPosition.x - now) * factor;
    if (std::abs(targetPosition.x - next) < kLandingDistance) next = targetPosition.x;
    setHorizontalNormalizedPosition(next);
}

void ScrollSnapHorizontal::UpdateIndex() {
    if (HorizontalPages <= 0 || !horizontal) return;
    const float p = horizontalNormalizedPosition() / decimalHorizontalPages;
    int i = horizontalPageIndex;
    // With three pages, a drag from page 0 to position 0.2 gives p 0.4, which passes 0.3 and
    // selects page 1.
    if (p > i && p - i >= scrollPoint) {
        ++i;
    } else if (p <= i && p - i <= -scrollPoint) {
        --i;
    }
    i = std::clamp(i, 0, HorizontalPages - 1);
    horizontalPageIndex = i;
    PageIndexHorizontal = i;
    if (scrollePointer) scrollePointer->SetScrollePointerImage(i);
}
