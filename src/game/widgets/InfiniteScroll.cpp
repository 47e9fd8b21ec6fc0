/*
 * Shows a long list with a few item objects that are moved as the content scrolls.
 * CreateScrollItem must run first: it resets the counters, replaces old items and fills the new
 * ones. After that onUpdate compares the content offset with the distance already handled and
 * moves items between the ends of itemList, which stays in position order.
 */
#include "game/widgets/InfiniteScroll.h"

#include <string>

#include "game/widgets/IInfiniteScrollSetup.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

bp::RectTransform* InfiniteScroll::contentRect() {
    if (!_contentRect) _contentRect = object().get<bp::RectTransform>();
    return _contentRect.get();
}

float InfiniteScroll::contentOffset() {
    bp::RectTransform* content = contentRect();
    if (!content) return 0;
    const bp::Vec2 at = content->anchoredPosition();
    // A vertical list scrolls forward as y grows, a horizontal one as x falls; the sign change
    // lets onUpdate treat both alike.
    return direction == Direction::Horizontal ? at.x : -at.y;
}

float InfiniteScroll::itemScale() {
    // -1 means not measured yet, so a later change of the prototype's size is not noticed.
    if (itemPrototype && _itemScale == -1) {
        const bp::RectF rect = itemPrototype->rect();
        _itemScale = direction == Direction::Vertical ? rect.height : rect.width;
    }
    return _itemScale;
}

void InfiniteScroll::Place(bp::RectTransform& item, int position) {
    const float at = itemScale() * static_cast<float>(position);
    item.setAnchoredPosition(direction == Direction::Horizontal ? bp::Vec2{at, 0} : bp::Vec2{0, -at});
}

void InfiniteScroll::CreateScrollItem() {
    diffPreFramePosition = 0;
    currentItemNo = 0;
    const auto controllers = object().getAll<IInfiniteScrollSetup>();
    ClearAllItem();

    // Starts at this object and climbs to the nearest scroll view, which is then limited to the
    // list's axis.
    for (bp::Object* o = &object(); o; o = o->parent()) {
        if (auto* scroll = o->get<bp::ScrollRect>()) {
            scroll->horizontal = direction == Direction::Horizontal;
            scroll->vertical = direction == Direction::Vertical;
            scroll->content = contentRect();
            break;
        }
    }
    if (itemPrototype) itemPrototype->object().setActive(false);

    for (int i = 0; i < instantateItemCount && itemTemplate; ++i) {
        bp::Object& clone = itemTemplate.instantiate(&object());
        clone.name = std::to_string(i);
        auto* rect = clone.get<bp::RectTransform>();
        if (!rect) rect = &clone.add<bp::RectTransform>();
        Place(*rect, i);
        itemList.push_back(rect);
        clone.setActive(true);
        // The controllers are called directly only for this first fill; later refills go out
        // through onUpdateItem.
        for (auto* controller : controllers) controller->OnUpdateItem(i, clone);
    }
    for (auto* controller : controllers) controller->OnPostSetupItems();
}

void InfiniteScroll::ClearAllItem() {
    for (const auto& item : itemList)
        if (item) bp::Object::destroy(item->object());
    itemList.clear();
}

void InfiniteScroll::onUpdate() {
    // An extent of 0 would never advance the handled distance, and the loops below could run
    // forever.
    if (itemList.empty() || itemScale() <= 0) return;
    // With items of 100 and nine objects, offset -250 is below -200: the handled distance becomes
    // -100 and the front item moves to position 9. The remaining -150 ends the loop.
    while (contentOffset() - diffPreFramePosition < -2 * itemScale()) {
        diffPreFramePosition -= itemScale();
        auto item = itemList.front();
        itemList.pop_front();
        itemList.push_back(item);
        Place(*item, currentItemNo + instantateItemCount);
        onUpdateItem.invoke(instantateItemCount + currentItemNo, item->object());
        ++currentItemNo;
    }
    // Scrolling back to -50 leaves -50 + 100 = 50, so the back item returns to position 0. Neither
    // loop limits the position, so listeners must cope with numbers below 0 or past their data.
    while (contentOffset() - diffPreFramePosition > 0) {
        diffPreFramePosition += itemScale();
        auto item = itemList.back();
        itemList.pop_back();
        itemList.push_front(item);
        --currentItemNo;
        Place(*item, currentItemNo);
        onUpdateItem.invoke(currentItemNo, item->object());
    }
}
