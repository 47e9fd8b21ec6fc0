#pragma once
// The pause pop-up: shown exactly while the performance waits for the player
// to resume, whether the pause control, the pause key or the game going out
// of sight paused it; hidden while the resume count-down runs.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class PlayManager;

class PausePopup : public bp::Behaviour {
public:
    bp::Ref<PlayManager> play;
    bp::Ref<bp::Object> popup;
    // The give-up question inside the pop-up; every new pause opens without it.
    bp::Ref<bp::Object> confirm;

    void onUpdate() override;
};
