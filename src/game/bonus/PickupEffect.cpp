/*
 * Enabling restarts the clock and the sparks, and each update derives the picture's height and
 * alpha from game time.
 */
#include "game/bonus/PickupEffect.h"

#include <algorithm>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

void PickupEffect::onEnable() {
    shownFor_ = 0;
    for (auto* sparks : object().getInChildren<bp::ParticleSystem>()) sparks->play();
}

void PickupEffect::onUpdate() {
    const float dt = bp::Time::deltaTime();
    shownFor_ += dt;
    object().transform.position.y += riseSpeed * dt;
    // With fadeSeconds 2, alpha is 0.75 after 0.5 seconds; a fade time of zero or less hides the
    // picture without dividing.
    const float alpha = fadeSeconds > 0 ? std::clamp(1.0f - shownFor_ / fadeSeconds, 0.0f, 1.0f) : 0.0f;
    if (auto* picture = object().get<bp::SpriteRenderer>()) picture->color.a = alpha;
}
