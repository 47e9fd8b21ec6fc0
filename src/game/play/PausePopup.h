#pragma once
// The pause pop-up: shown exactly while the performance is paused, whether
// the pause control or the pause key paused it.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class PauseManager;

class PausePopup : public bp::Behaviour {
public:
    bp::Ref<PauseManager> pause;
    bp::Ref<bp::Object> popup;
    // The give-up question inside the pop-up; every new pause opens without it.
    bp::Ref<bp::Object> confirm;

    void onUpdate() override;
};
