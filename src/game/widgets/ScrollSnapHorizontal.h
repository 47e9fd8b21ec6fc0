#pragma once
// A horizontal scroll view of equal pages: after a drag the view glides to
// the nearest page in the drag's direction, at most one page on, and the
// page dots follow.
#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"

class ScrollPointerScript;

class ScrollSnapHorizontal : public bp::ScrollRect {
public:
    int horizontalPageIndex = 0;
    int HorizontalPages = 2;
    float decimalHorizontalPages = 1;
    int PageIndexHorizontal = 0;
    bp::Vec2 targetPosition;
    bool draggingFlag = false;
    bp::Ref<bp::Object> scrollePointerObject;
    bp::Ref<ScrollPointerScript> scrollePointer;
    float smooth = 10;
    float scrollPoint = 0.3f;

    void onCreate() override;
    void onStart() override;
    void onBeginDrag(bp::PointerEventData& data) override;
    void onEndDrag(bp::PointerEventData& data) override;
    void onUpdate() override;

    bp::Vec2 GetSnapPosition() const;
    void UpdateIndex();
};
