#pragma once
// Autoplay of the bonus stage: a finger that sweeps over the flying pieces
// as a quick player would, through the same input path as a real one, and
// lifts when nothing is in flight or the stage has ended.
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

class BonusManager;

class BonusSweep : public bp::Behaviour {
public:
    // World units per second the finger moves at most.
    static constexpr float FingerSpeed = 45.0f;
    // Pieces are chased once they have flown up this high, and until they
    // leave the screen.
    static constexpr float LowestReach = -2.0f;
    static constexpr float HighestReach = 9.0f;

    // A holder that lives for the whole run.
    static BonusSweep& Create();

    void onUpdate() override;

private:
    void Lift();
    bool Target(const BonusManager& stage, bp::Vec2& target) const;

    bool down_ = false;
    bp::Vec2 finger_{0, -3};
};
