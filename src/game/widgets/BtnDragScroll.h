#pragma once
// A scroll view holding buttons that must not scroll it: a drag that
// starts on a listed button leaves the view still and ends as a tap on it.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"

class BtnDragScroll : public bp::ScrollRect {
public:
    bp::Ref<bp::Object> _lastSelectedObj;
    std::vector<bp::Ref<bp::Object>> notContentObj;

    void onInitializePotentialDrag(bp::PointerEventData& data) override;
    void onBeginDrag(bp::PointerEventData& data) override;
    void onEndDrag(bp::PointerEventData& data) override;

private:
    bool StartedOnListedElement() const;
};
