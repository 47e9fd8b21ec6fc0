#pragma once
// The sparkle trail under the finger: cloned at start, it follows the finger
// while it is held, starts in the frame the finger goes down and stops when
// it is lifted.
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

class DragEffects : public bp::Behaviour {
public:
    // How far in front of the camera the trail is drawn.
    static constexpr float TrailDepth = 10.0f;

    bp::Template KIRAKIRA_LINE;
    bp::Ref<bp::ParticleSystem> kirakiraLine;

    void onStart() override;
    void Drag_Effect();
    void StopTrail();
};
