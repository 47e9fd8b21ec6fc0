#pragma once
// Hides its object a while after it is shown (the stage's start effect).
#include "platform/core/Behaviour.h"

class ShowFor : public bp::Behaviour {
public:
    float seconds = 2.0f;  // game time

    void onEnable() override;

private:
    bp::Task HideLater();
};
