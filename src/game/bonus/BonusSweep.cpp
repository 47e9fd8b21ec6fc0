/*
 * Each frame picks the nearest reachable piece, moves a simulated finger toward it by a limited
 * step and injects the result as a held pointer. finger_ keeps its world position between frames,
 * also after a lift, and down_ records whether a release is still owed.
 */
#include "game/bonus/BonusSweep.h"

#include <cmath>
#include <limits>

#include "game/bonus/BonusManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

BonusSweep& BonusSweep::Create() {
    bp::Object& holder = bp::Object::create("BonusSweep");
    holder.dontDestroyOnLoad();
    return holder.add<BonusSweep>();
}

// The nearest piece in flight within the finger's reach.
bool BonusSweep::Target(const BonusManager& stage, bp::Vec2& target) const {
    float best = std::numeric_limits<float>::max();
    for (const auto& piece : stage.moneys) {
        if (!piece || !piece->activeInHierarchy()) continue;
        const bp::Vec2 at = piece->worldPosition();
        if (at.y < LowestReach || at.y > HighestReach) continue;
        const bp::Vec2 d = at - finger_;
        // Squared distances order the pieces the same way, so no root is needed here.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < best) {
            best = distance;
            target = at;
        }
    }
    // An unchanged best means no piece qualified, and target was then left unset.
    return best != std::numeric_limits<float>::max();
}

void BonusSweep::onUpdate() {
    auto* stage = bp::Engine::current().findOfType<BonusManager>();
    bp::Camera* camera = bp::Camera::main();
    bp::Vec2 target;
    if (!stage || !camera || stage->endFlag || !Target(*stage, target)) {
        Lift();
        return;
    }
    const bp::Vec2 d = target - finger_;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    const float step = FingerSpeed * bp::Time::deltaTime();
    // At 45 units per second and a 0.02 second frame the step is 0.9, so a target 3 units away is
    // approached by 0.3 of the way. Landing on the target when it is within the step prevents
    // overshoot and a division by a zero distance.
    finger_ = distance <= step ? target : finger_ + d * (step / distance);
    bp::Input::injectPointer(camera->worldToScreen(finger_), true, bp::MonotonicClock::now());
    down_ = true;
}

void BonusSweep::Lift() {
    // The release is injected once per press, not in every idle frame.
    if (!down_) return;
    bp::Camera* camera = bp::Camera::main();
    const bp::Vec2 screen = camera ? camera->worldToScreen(finger_) : bp::Input::pointerPosition();
    bp::Input::injectPointer(screen, false, bp::MonotonicClock::now());
    down_ = false;
}
