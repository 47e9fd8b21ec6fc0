/*
 * Plays a particle system frame by frame and checks how many particles live, where they are, how
 * they move and how they are drawn. The fixture creates one system on an object at (1, 2), and
 * each test sets its fields, calls play() and then steps time, since particles appear only when a
 * frame runs. A frame lasts 0.125 s, so the expected counts come from how many frames fit into a
 * duration or lifetime. New particles enter at age 0 and first move and age in the frame after.
 * The last test builds its own engine, camera and offscreen target and reads pixels back.
 */
#include "platform/anim/ParticleSystem.h"

#include <cmath>

#include "AnimFixture.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace animtest {
namespace {

class ParticleTest : public AnimTest {
protected:
    ParticleTest() { effect.object().transform.position = {1, 2}; }
    std::size_t count() const { return effect.particles().size(); }
    // Initialised after the AnimTest base and before the constructor body, which relies on it to
    // place the object.
    bp::ParticleSystem& effect = bp::Object::create("sparkle").add<bp::ParticleSystem>();
};

TEST_F(ParticleTest, ABurstEmitsItsCountOncePerPlay) {
    effect.bursts = {{0, 12}};
    frames(1);
    EXPECT_EQ(count(), 0u);
    effect.play();
    frames(1);
    EXPECT_EQ(count(), 12u);
    for (const auto& p : effect.particles()) EXPECT_EQ(p.position, (bp::Vec2{1, 2}));
    frames(4);
    EXPECT_EQ(count(), 12u);
}

TEST_F(ParticleTest, BurstsLaterInTheCycleAndAgainEachLoop) {
    effect.duration = 0.5f;
    effect.looping = true;
    effect.startLifetime = 10;
    effect.bursts = {{0, 1}, {0.25f, 3}};
    effect.play();
    // A cycle of 0.5 s is four frames. The burst at 0 shows in frame 0 and the one at 0.25 s in
    // frame 2, giving 1 then 4. The next cycle begins in frame 4 and adds 1 and then 3 again,
    // while the 10 s lifetime keeps the earlier ones counted.
    const std::vector<std::size_t> expected{1, 1, 4, 4, 5, 5, 8};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        frames(1);
        EXPECT_EQ(count(), expected[i]) << "frame " << i;
    }
}

TEST_F(ParticleTest, RateOverTimeKeepsItsFractions) {
    effect.rateOverTime = 20;  // 2.5 a frame
    effect.looping = true;
    effect.startLifetime = 10;
    effect.play();
    frames(1);
    // The half particle left over is carried on: 2.5 gives 2, 5.0 gives 5, and eight frames give
    // exactly 20.
    EXPECT_EQ(count(), 2u);
    frames(1);
    EXPECT_EQ(count(), 5u);
    frames(6);
    EXPECT_EQ(count(), 20u);
}

TEST_F(ParticleTest, ParticlesExpireAtTheEndOfTheirLifetime) {
    effect.duration = 0.25f;
    effect.startLifetime = 0.5f;
    effect.bursts = {{0, 5}};
    effect.play();
    frames(1);
    frames(3);
    EXPECT_EQ(count(), 5u);
    // Emitted at age 0 and aged by three frames, the particles are 0.375 s into 0.5 s, so 1 - 0.75
    // of the alpha is left. The next frame brings them to 0.5 s and removes them.
    EXPECT_NEAR(effect.colorOf(effect.particles()[0]).a, 0.25f, 1e-6);
    frames(1);
    EXPECT_EQ(count(), 0u);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleTest, GravityBendsTheFlight) {
    effect.startSpeed = 4;
    effect.direction = 0;
    effect.gravity = {0, -8};
    effect.bursts = {{0, 1}};
    effect.play();
    frames(1);
    frames(4);  // half a second of flight
    const auto& p = effect.particles().at(0);
    EXPECT_NEAR(p.velocity.x, 4, 1e-5);
    EXPECT_NEAR(p.velocity.y, -4, 1e-5);
    EXPECT_NEAR(p.position.x, 1 + 4 * 0.5f, 1e-5);
    // Each step changes the velocity before the position, so step n moves by -8 * kFrame * kFrame
    // * n. Four steps sum to -1.25, not the -1 of the exact parabola.
    EXPECT_NEAR(p.position.y, 2 - 8 * kFrame * kFrame * (1 + 2 + 3 + 4), 1e-5);
}

TEST_F(ParticleTest, TheSpreadKeepsDirectionsWithinTheCone) {
    effect.startSpeed = 1;
    effect.direction = 90;
    effect.spread = 60;
    effect.bursts = {{0, 200}};
    effect.play();
    frames(1);
    float least = 180, most = 0;
    for (const auto& p : effect.particles()) {
        const float angle = std::atan2(p.velocity.y, p.velocity.x) * 180 / 3.14159265f;
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    // The spread is the full angle of the cone, so 60 degrees around 90 reaches from 60 to 120.
    EXPECT_GE(least, 60 - 1e-3);
    EXPECT_LE(most, 120 + 1e-3);
    EXPECT_LT(least, 70);  // the draws do cover the cone
    EXPECT_GT(most, 110);
}

TEST_F(ParticleTest, PlayStopAndIsPlaying) {
    effect.looping = true;
    effect.rateOverTime = 16;
    effect.startLifetime = 0.25f;
    EXPECT_FALSE(effect.isPlaying());
    effect.play();
    EXPECT_TRUE(effect.isPlaying());
    frames(2);
    // Two particles a frame with a lifetime of two frames: four are live here, two of them a frame
    // older. After stop() the older pair goes first and the younger pair a frame later.
    const std::size_t live = count();
    ASSERT_GT(live, 0u);
    effect.stop();
    EXPECT_FALSE(effect.isPlaying());
    frames(1);
    EXPECT_GT(count(), 0u);  // the live ones finish their lives
    EXPECT_LT(count(), live);
    frames(1);
    EXPECT_EQ(count(), 0u);
    effect.play();
    frames(1);
    EXPECT_EQ(count(), 2u);
}

TEST_F(ParticleTest, PlayDuringACycleDoesNotRestartItButAfterItDoes) {
    effect.duration = 0.25f;
    effect.startLifetime = 10;
    effect.bursts = {{0, 1}};
    effect.play();
    frames(1);
    effect.play();
    frames(1);
    EXPECT_EQ(count(), 1u);
    // The cycle of two frames is over, so emission has ended, but the system still counts as
    // playing while its particle lives. After stop() it does not, even with live particles.
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_TRUE(effect.isPlaying());
    effect.play();
    frames(1);
    EXPECT_EQ(count(), 2u);
}

TEST_F(ParticleTest, ClearRemovesTheLiveParticlesAndMaxParticlesCaps) {
    effect.maxParticles = 7;
    effect.bursts = {{0, 10}};
    effect.play();
    frames(1);
    EXPECT_EQ(count(), 7u);
    effect.clear();
    EXPECT_EQ(count(), 0u);
}

TEST_F(ParticleTest, FadeOverLifetimeCanBeSwitchedOff) {
    effect.startColor = {1, 0, 0, 0.8f};
    effect.bursts = {{0, 1}};
    effect.play();
    frames(3);
    EXPECT_NEAR(effect.colorOf(effect.particles()[0]).a, 0.8f * 0.75f, 1e-6);
    effect.fadeOverLifetime = false;
    // No frame runs in between: the fade is worked out when the colour is asked for, not stored in
    // the particle.
    EXPECT_EQ(effect.colorOf(effect.particles()[0]), effect.startColor);
}

TEST(ParticleDrawing, ParticlesAreDrawnWhereTheCameraSeesThemWhileTheObjectIsActive) {
    bp::Engine engine;
    bp::OffscreenTarget target(90, 160);  // 16 pixels per unit with the camera below
    bp::Object::create("camera").add<bp::Camera>().backgroundColor = bp::Color::black();
    auto& effect = bp::Object::create("spark").add<bp::ParticleSystem>();
    effect.object().transform.position = {1, -2};
    effect.startSize = 1;
    effect.startColor = {0, 1, 0, 1};
    effect.fadeOverLifetime = false;
    effect.bursts = {{0, 1}};
    effect.play();
    engine.frame(0.125f);
    target.renderer().draw();
    // The target's centre is (45, 80), and at 16 pixels per unit the object at (1, -2) lands on
    // (61, 48). The particle is 16 pixels wide, so 12 pixels to the right is already background.
    const bp::Vec2 at{45 + 16, 80 - 32};
    EXPECT_EQ(target.pixelAtScreen(at), (bp::Color32{0, 255, 0, 255}));
    EXPECT_EQ(target.pixelAtScreen(at + bp::Vec2{12, 0}), (bp::Color32{0, 0, 0, 255}));
    effect.object().setActive(false);
    target.renderer().draw();
    EXPECT_EQ(target.pixelAtScreen(at), (bp::Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace animtest
