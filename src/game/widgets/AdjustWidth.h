#pragma once
// Scales the screen's interface with its width on phones up to 9:16 and
// with its height on wider screens, so a 9:16 layout fills both.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class AdjustWidth : public bp::Behaviour {
public:
    bp::Ref<bp::RectTransform> canvas;

    void onStart() override;
};
