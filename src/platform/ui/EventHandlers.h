#pragma once
// Interfaces of behaviours that take UI events. Each event goes to the
// nearest object, from the target up through its ancestors, that has a
// running behaviour implementing it; every such behaviour on that object
// gets it. Drags therefore reach the enclosing scroll view when the target
// under the finger is a button.
#include "platform/ui/PointerEventData.h"

namespace bp {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& data) = 0;
};

// Pressed and released over the same object, without a drag taking over.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& data) = 0;
};

// Enter and exit go to every object along the target's ancestry.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& data) = 0;
};

// On the press, to the object that would take a drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& data) = 0;
};

// To the object itself as it becomes, or stops being, the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void onSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect() = 0;
};

}  // namespace bp
