#pragma once
// A play button takes its tap the moment a finger comes down, so the
// judgement does not wait for the finger to lift; any finger, so each thumb
// counts while the other rests on the other button.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

class PlayTapButton : public bp::Behaviour, public bp::IPointerDownHandler {
public:
    std::function<void()> onTap;

    void onPointerDown(bp::PointerEventData&) override {
        if (onTap) onTap();
    }
};
