#pragma once
// Plays an AnimatorController on its object. Each frame tick it advances
// the current state's clip by the frame time, takes at most one transition
// whose conditions hold (transitions from any state first, then the
// current state's, each in the controller's order; triggers they test are
// used up), and sets the clip's pose on the object: position, scale and
// rotation on its transform, sprite and opacity on its SpriteRenderer, and
// on its UI Image (opacity on any UI graphic). Switching on enters the
// default state afresh; parameters keep their values. Clips run on game
// time. Unknown parameter names are kept as set and tested like any other.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"

namespace bp {

class Animator : public Behaviour {
public:
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Sets the parameters to their defaults and enters the default state.
    void setController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Layer 0; empty without a state or clip.
    std::string currentStateName() const;
    std::string currentClipName() const;
    // Plays of the current state's clip so far: 0.5 halfway through the first.
    float normalizedTime() const;

    void onEnable() override;
    void onUpdate() override;

private:
    void advance(float seconds);
    bool holds(const AnimatorTransition& transition, float before, float after) const;
    void enter(const AnimatorState* state);
    void applyPose() const;
    float normalizedAt(float playTime) const;

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    float playTime_ = 0;
    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
};

}  // namespace bp
