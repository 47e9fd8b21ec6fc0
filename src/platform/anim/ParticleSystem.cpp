/*
 * Keeps a list of live particles and moves, feeds and draws it. Each update first makes sure the
 * overlay is registered with the current renderer, then simulate() ages and moves the particles
 * and lets runCycle() emit new ones. Drawing happens apart from that, when the renderer calls the
 * overlay, and only reads the list. emitting_ tells whether a cycle still produces particles,
 * while playing_ stays set until the last of them has gone.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace bp {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}  // namespace

void ParticleSystem::play() {
    if (emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::stop() { playing_ = emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

// Adds up to count particles and stops silently at maxParticles. Each takes a copy of the object's
// position, so moving the object later does not drag it along. The cone is centred on direction:
// 90 with a spread of 30 gives angles from 75 to 105 degrees.
void ParticleSystem::emit(int count) {
    const Vec2 origin = object().worldPosition();
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i) {
        float angle = direction;
        if (spread > 0) angle += std::uniform_real_distribution<float>(-spread / 2, spread / 2)(random_);
        const float radians = angle * kRadiansPerDegree;
        particles_.push_back({origin, Vec2{std::cos(radians), std::sin(radians)} * startSpeed, 0, startLifetime});
    }
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    // The lifetime test also guards the division. A particle aged 0.25 of a 1 second lifetime
    // keeps three quarters of the start colour's alpha.
    if (!fadeOverLifetime || particle.lifetime <= 0) return startColor;
    return startColor.withAlpha(startColor.a * std::max(0.0f, 1 - particle.age / particle.lifetime));
}

void ParticleSystem::onCreate() { showOn(Renderer::current()); }

void ParticleSystem::onDestroy() { showOn(nullptr); }

void ParticleSystem::onUpdate() {
    // The overlay's order is fixed when it is added, so a changed sortingOrder or a new renderer
    // means registering again.
    if (renderer_ != Renderer::current() || shownOrder_ != sortingOrder) showOn(Renderer::current());
    simulate(Time::deltaTime());
}

void ParticleSystem::simulate(float seconds) {
    // Expired particles go before the rest move, and emission comes last, so a new particle is
    // first drawn at its origin with age 0.
    std::erase_if(particles_, [seconds](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        p.velocity = p.velocity + gravity * seconds;
        p.position = p.position + p.velocity * seconds;
    }
    if (emitting_) runCycle(seconds);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Bursts fire when the cycle's time passes theirs; a looping cycle starts
// over within the same frame when it ends.
void ParticleSystem::runCycle(float seconds) {
    // The fraction of a particle left over is carried to the next frame; otherwise low rates would
    // emit nothing. At 10 per second and 60 frames per second, each frame adds about 0.17, which
    // makes one particle roughly every sixth frame.
    rateCarry_ += rateOverTime * seconds;
    const int steady = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(steady);
    emit(steady);
    float from = cycleTime_, to = cycleTime_ + seconds;
    for (;;) {
        // The window includes its start and excludes its end, so a burst on the border of two
        // frames fires once. With a looping duration of 1, a cycle time of 0.9 and a step of 0.2,
        // the first pass covers 0.9 to 1.0, the second 0 to 0.1, and cycleTime_ ends at 0.1.
        const float end = std::min(to, duration);
        for (const Burst& burst : bursts)
            if (burst.time >= from && burst.time < end) emit(burst.count);
        if (to < duration) {
            cycleTime_ = to;
            return;
        }
        if (!looping || duration <= 0) {
            emitting_ = false;
            return;
        }
        to -= duration;
        from = 0;
    }
}

void ParticleSystem::showOn(Renderer* renderer) {
    // The old renderer is called only if it is still the current one, since a replaced one may no
    // longer exist. The callback holds this, which is why onDestroy() has to take the overlay
    // away.
    if (renderer_ && renderer_ == Renderer::current()) renderer_->removeOverlay(overlay_);
    renderer_ = renderer;
    shownOrder_ = sortingOrder;
    if (renderer_) overlay_ = renderer_->addOverlay(sortingOrder, [this](Renderer& r) { draw(r); });
}

void ParticleSystem::draw(Renderer& renderer) const {
    const Camera* camera = Camera::main();
    if (!camera || !object().activeInHierarchy()) return;
    const float size = startSize * camera->pixelsPerUnit();
    for (const Particle& p : particles_) {
        const Vec2 centre = camera->worldToScreen(p.position);
        const RectF rect{centre.x - size / 2, centre.y - size / 2, size, size};
        if (sprite) renderer.drawSprite(*sprite, rect, colorOf(p));
        else renderer.drawRect(rect, colorOf(p));
    }
}

}  // namespace bp
