/*
 * Each update hands the frame time to advance, which moves playTime_, tests the transitions over
 * the span just played, and then either enters a new state or poses the current one. playTime_
 * counts from entering the state and is never wrapped here; the clip wraps or holds it when the
 * pose is sampled. state_ points into the controller's own list of states, so it is valid only
 * while controller_ holds that controller. A null state_ means nothing plays.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace bp {

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    integers_.clear();
    bools_.clear();
    triggers_.clear();
    // Cleared because it pointed into the previous controller, which may already be freed.
    state_ = nullptr;
    if (!controller_) return;
    // Triggers have no default and start unset.
    for (const AnimatorParameter& p : controller_->parameters) {
        if (p.type == AnimatorParameterType::Int) integers_[p.name] = p.defaultInt;
        if (p.type == AnimatorParameterType::Bool) bools_[p.name] = p.defaultBool;
    }
    // When the animator is not running, the default state is entered later, by onEnable.
    if (isRunning()) onEnable();
}

// Triggers are a set, so setting one twice before it is used counts once.
void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }
bool Animator::GetTrigger(const std::string& name) const { return triggers_.contains(name); }
void Animator::SetInteger(const std::string& name, int value) { integers_[name] = value; }
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

// A name never set reads as 0, and looking it up adds no entry.
int Animator::GetInteger(const std::string& name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

std::string Animator::currentStateName() const { return state_ ? state_->name : std::string(); }

std::string Animator::currentClipName() const { return state_ && state_->clip ? state_->clip->name : std::string(); }

// A state with no clip or no length counts as played once, which avoids dividing by zero and lets
// an exit time of 1 pass at once. Otherwise 1.5 seconds of a 0.5 second clip give 3.
float Animator::normalizedAt(float playTime) const {
    if (!state_ || !state_->clip || state_->clip->length <= 0) return 1;
    return playTime / state_->clip->length;
}

float Animator::normalizedTime() const { return normalizedAt(playTime_); }

void Animator::onEnable() {
    if (!controller_ || controller_->states.empty()) return;
    // A default name the controller does not have gives null here, and then nothing plays.
    const AnimatorState* first = controller_->defaultState.empty() ? &controller_->states.front()
                                                                   : controller_->state(controller_->defaultState);
    enter(first);
}

void Animator::onUpdate() { advance(Time::deltaTime()); }

void Animator::advance(float seconds) {
    if (!state_) return;
    const float before = normalizedTime();
    playTime_ += seconds * state_->speed;
    const float after = normalizedTime();
    // Transitions from any state skip the current state as target; otherwise a condition that
    // stays true would restart it every tick. A state's own transitions may lead back to itself.
    const auto pick = [&]() -> const AnimatorTransition* {
        for (const AnimatorTransition& t : controller_->transitions)
            if (t.from.empty() && t.to != state_->name && holds(t, before, after)) return &t;
        for (const AnimatorTransition& t : controller_->transitions)
            if (t.from == state_->name && holds(t, before, after)) return &t;
        return nullptr;
    };
    if (const AnimatorTransition* taken = pick()) {
        // Only the taken transition's triggers are used up. Erasing the name of an integer or bool
        // does nothing.
        for (const AnimatorCondition& c : taken->conditions) triggers_.erase(c.parameter);
        enter(controller_->state(taken->to));
        return;
    }
    applyPose();
}

// The exit time is tested first, then every condition must hold. With neither, the transition
// holds at once.
bool Animator::holds(const AnimatorTransition& transition, float before, float after) const {
    if (transition.exitTime) {
        const float exit = *transition.exitTime;
        const bool looping = state_->clip && state_->clip->loop;
        if (looping && exit < 1) {
            // With an exit at 0.8, a step from 0.7 to 0.85 passes by its fraction. A step from
            // 0.75 to 1.1 has a fraction of only 0.1, but it crossed into the next loop and so
            // went past 0.8 on the way.
            const bool crossedLoop = std::floor(after) > std::floor(before);
            if (after - std::floor(after) < exit && !crossedLoop) return false;
        } else if (after < exit) {
            return false;
        }
    }
    for (const AnimatorCondition& c : transition.conditions) {
        const int value = GetInteger(c.parameter);
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!GetTrigger(c.parameter) && !GetBool(c.parameter)) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (GetBool(c.parameter)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (value != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (value == c.threshold) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (value <= c.threshold) return false;
                break;
            case AnimatorConditionMode::Less:
                if (value >= c.threshold) return false;
                break;
        }
    }
    return true;
}

// The new state starts at 0, without the time left over from the last one, and is posed at once so
// that no frame shows the old pose.
void Animator::enter(const AnimatorState* state) {
    state_ = state;
    playTime_ = 0;
    applyPose();
}

void Animator::applyPose() const {
    if (!state_ || !state_->clip) return;
    const AnimationClip& clip = *state_->clip;
    const AnimationPose pose = clip.sample(clip.clipTime(playTime_));
    Object& o = object();
    if (pose.position) o.transform.position = *pose.position;
    if (pose.scale) o.transform.scale = *pose.scale;
    if (pose.rotation) o.transform.rotation = *pose.rotation;
    auto* spriteRenderer = o.get<SpriteRenderer>();
    auto* image = o.get<Image>();
    // The outer optional says whether the clip has a sprite to set; the pointer inside may still
    // be null, and is then set as well.
    if (pose.sprite) {
        if (spriteRenderer) spriteRenderer->sprite = *pose.sprite;
        if (image) image->sprite = *pose.sprite;
    }
    // Only alpha changes; the rest of each colour stays.
    if (pose.opacity) {
        if (spriteRenderer) spriteRenderer->color.a = *pose.opacity;
        for (Graphic* graphic : o.getAll<Graphic>()) graphic->color.a = *pose.opacity;
    }
}

}  // namespace bp
