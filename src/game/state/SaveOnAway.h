#pragma once
// The save is made whole in its file when the game loses the focus or goes
// to the background, where the system may end it without a word.
#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"

class SaveOnAway : public bp::Behaviour {
public:
    void onCreate() override;
    void onDestroy() override;

private:
    bp::Input::ListenerId listener_ = -1;
};
