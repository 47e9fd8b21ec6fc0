/*
 * Remembers the object selected when a press begins, then uses it to decide whether the drag
 * scrolls and whether its end counts as a click.
 */
#include "game/widgets/BtnDragScroll.h"

#include <algorithm>

#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventSystem.h"

void BtnDragScroll::onInitializePotentialDrag(bp::PointerEventData& data) {
    bp::EventSystem* events = bp::EventSystem::current();
    // Captured before the drag starts, so that begin and end judge the same object; with no event
    // system it is null and scrolling stays normal.
    _lastSelectedObj = events ? events->selected() : nullptr;
    ScrollRect::onInitializePotentialDrag(data);
}

bool BtnDragScroll::StartedOnListedElement() const {
    if (!_lastSelectedObj) return false;
    return std::find(notContentObj.begin(), notContentObj.end(), _lastSelectedObj) != notContentObj.end();
}

void BtnDragScroll::onBeginDrag(bp::PointerEventData& data) {
    if (!StartedOnListedElement()) ScrollRect::onBeginDrag(data);
}

void BtnDragScroll::onEndDrag(bp::PointerEventData& data) {
    ScrollRect::onEndDrag(data);
    if (!StartedOnListedElement()) return;
    // The drag's own event data is passed on as the click's.
    bp::events::execute<bp::IPointerClickHandler>(_lastSelectedObj.get(),
                                                  [&](auto& handler) { handler.onPointerClick(data); });
}
