#pragma once
// Sprite particles in world space: emitted at the object's position in
// bursts and at a steady rate over an emission cycle, flying at a start
// speed within a cone, pulled by gravity, fading over their lifetime.
// play() starts a cycle unless one is running; stop() ends emission and lets
// the live particles finish; clear() removes them. Particles are drawn over
// the world through the current renderer as an overlay of order
// sortingOrder (camera canvases of lower order lie below, overlay canvases
// above), while the object is active.
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace bp {

class ParticleSystem : public Behaviour {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
    };

    float duration = 1;  // seconds of one emission cycle
    bool looping = false;
    float rateOverTime = 0;  // particles per second while emitting
    std::vector<Burst> bursts;
    std::size_t maxParticles = 1000;

    float startLifetime = 1;  // seconds
    float startSpeed = 0;     // world units per second
    float direction = 90;     // degrees counter-clockwise from +x
    float spread = 0;         // degrees: the whole width of the cone
    Vec2 gravity;             // world units per second squared
    float startSize = 0.1f;   // world units
    Color startColor = Color::white();
    bool fadeOverLifetime = true;
    std::shared_ptr<const Sprite> sprite;  // a square of the colour when none
    int sortingOrder = 0;

    void play();
    void stop();
    void clear();
    // From play() until stop(); a cycle that does not loop also ends once
    // its emission is over and its last particle is gone.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    void emit(int count);

    const std::vector<Particle>& particles() const { return particles_; }
    Color colorOf(const Particle& particle) const;

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void simulate(float seconds);
    void runCycle(float seconds);
    void showOn(Renderer* renderer);
    void draw(Renderer& renderer) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    std::minstd_rand random_;
    Renderer* renderer_ = nullptr;
    Renderer::OverlayId overlay_ = 0;
    int shownOrder_ = 0;
};

}  // namespace bp
