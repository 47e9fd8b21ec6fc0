#pragma once
// A long list in a scroll view with a small fixed number of item objects:
// the item that leaves the view on one side moves to the other side and is
// refilled for its new list position by the item controllers
// (IInfiniteScrollSetup behaviours on this object). Sits on the content.
#include <list>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/ui/Event.h"
#include "platform/ui/RectTransform.h"

class InfiniteScroll : public bp::Behaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    using OnItemPositionChange = bp::Event<int, bp::Object&>;

    bp::Ref<bp::RectTransform> itemPrototype;
    // Builds one copy of the prototype; the engine clones objects through recipes.
    bp::Template itemTemplate;
    int instantateItemCount = 9;
    Direction direction = Direction::Vertical;
    OnItemPositionChange onUpdateItem;
    std::list<bp::Ref<bp::RectTransform>> itemList;
    float diffPreFramePosition = 0;
    int currentItemNo = 0;

    bp::RectTransform* contentRect();
    // Decreases as the content scrolls toward later positions.
    float contentOffset();
    // The item extent along the axis, measured once; -1 without a prototype.
    float itemScale();

    void CreateScrollItem();
    void ClearAllItem();
    void onUpdate() override;

private:
    void Place(bp::RectTransform& item, int position);

    bp::Ref<bp::RectTransform> _contentRect;
    float _itemScale = -1;
};
