#pragma once
// Fits a panel into the part of the screen that notches and rounded
// corners leave free, once, when the object is created.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class SafeAreaPanel : public bp::Behaviour {
public:
    bp::Ref<bp::RectTransform> safePanel;

    void onCreate() override { ApplySafeArea(); }
    void ApplySafeArea();
};
