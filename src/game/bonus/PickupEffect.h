#pragma once
// A pick-up effect once shown: its sparks burst and its picture rises and
// fades out.
#include "platform/core/Behaviour.h"

class PickupEffect : public bp::Behaviour {
public:
    float riseSpeed = 1.0f;  // world units per second
    float fadeSeconds = 1.0f;

    void onEnable() override;
    void onUpdate() override;

private:
    float shownFor_ = 0;
};
