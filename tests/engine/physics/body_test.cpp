/*
 * Checks how a rigid body turns impulses, forces, gravity and spin into motion, and how placement
 * passes between the body and its object's transform. A test builds an object with a collider,
 * gives it a body, sets gravity where the result depends on it, and then steps the world with
 * ticks. Expected distances are written in kDt, so they follow the length of the fixed step.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

constexpr float kDt = bp::Time::kFixedDeltaTime;

struct ImpulseCase {
    float mass;
    bp::Vec2 impulse;
};

class ImpulseTest : public PhysicsTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, GivesVelocityOfImpulseOverMass) {
    const auto [mass, impulse] = GetParam();
    bp::Physics2D::setGravity({0, 0});
    auto& rb = body(box("coin", {0, 0}, {0.5f, 0.3f}));
    rb.setMass(mass);
    rb.addImpulse(impulse);
    // The velocity changes in addImpulse itself, before a tick: mass 2 with impulse (-0.5, 7)
    // gives (-0.25, 3.5).
    EXPECT_NEAR(rb.velocity().x, impulse.x / mass, 1e-4);
    EXPECT_NEAR(rb.velocity().y, impulse.y / mass, 1e-4);
    ticks(5);
    EXPECT_NEAR(rb.velocity().y, impulse.y / mass, 1e-4);
    EXPECT_NEAR(rb.object().transform.position.x, 5 * kDt * impulse.x / mass, 1e-3);
}

// A mass of 1 alone could not show the division; 0.25 turns an impulse of 1 into a velocity of 4.
INSTANTIATE_TEST_SUITE_P(Masses, ImpulseTest,
                         ::testing::Values(ImpulseCase{1, {0.8f, 8}}, ImpulseCase{2, {-0.5f, 7}},
                                           ImpulseCase{0.25f, {0, 1}}));

TEST_F(PhysicsTest, ImpulseOnAnInactiveObjectCarriesIntoItsBody) {
    bp::Physics2D::setGravity({0, 0});
    bp::Object& o = box("piece", {0, -5});
    // Switched off before the body is added, so the body has not been active when the impulse
    // arrives.
    o.setActive(false);
    auto& rb = body(o);
    rb.setMass(2);
    rb.addImpulse({0, 8});
    EXPECT_EQ(rb.velocity(), (bp::Vec2{0, 4}));
    o.setActive(true);
    ticks(10);
    EXPECT_NEAR(o.transform.position.y, -5 + 10 * kDt * 4, 1e-3);
}

TEST_F(PhysicsTest, GravityPullsADynamicBodyAndTheTransformFollows) {
    bp::Physics2D::setGravity({0, -10});
    auto& rb = body(box("falling", {1, 3}));
    ticks(25);
    EXPECT_NEAR(rb.velocity().y, -10 * 25 * kDt, 1e-3);
    // Semi-implicit steps: each tick moves by the velocity after it.
    const float fallen = 10 * kDt * kDt * 25 * 26 / 2;
    // Tick n moves by 10 * n * kDt * kDt, and 1 + 2 + ... + 25 is 25 * 26 / 2 = 325.
    EXPECT_NEAR(rb.object().transform.position.y, 3 - fallen, 1e-3);
    EXPECT_NEAR(rb.object().transform.position.x, 1, 1e-5);
}

TEST_F(PhysicsTest, GravityScaleWeighsTheFall) {
    bp::Physics2D::setGravity({0, -10});
    auto& light = body(box("light", {0, 0}));
    auto& floating = body(box("floating", {5, 0}));
    light.setGravityScale(0.5f);
    floating.setGravityScale(0);
    ticks(10);
    EXPECT_NEAR(light.velocity().y, -0.5f * 10 * 10 * kDt, 1e-3);
    EXPECT_EQ(floating.object().transform.position.y, 0);
}

TEST_F(PhysicsTest, KinematicAndStaticBodiesIgnoreGravityAndImpulses) {
    auto& kinematic = body(box("kinematic", {0, 0}));
    kinematic.setBodyType(bp::BodyType::Kinematic);
    kinematic.setVelocity({1, 0});
    // An impulse that took effect would show as movement in y, since the set velocity is only
    // along x.
    kinematic.addImpulse({0, 50});
    auto& fixed = body(box("static", {5, 0}));
    fixed.setBodyType(bp::BodyType::Static);
    fixed.addImpulse({0, 50});
    ticks(10);
    EXPECT_NEAR(kinematic.object().transform.position.x, 10 * kDt, 1e-4);
    EXPECT_EQ(kinematic.object().transform.position.y, 0);
    EXPECT_EQ(fixed.object().transform.position, (bp::Vec2{5, 0}));
}

TEST_F(PhysicsTest, AForceActsOverOneStep) {
    bp::Physics2D::setGravity({0, 0});
    auto& rb = body(box("pushed", {0, 0}));
    rb.setMass(2);
    rb.addForce({10, 0});
    ticks(1);
    EXPECT_NEAR(rb.velocity().x, 10 / 2.0f * kDt, 1e-5);
    // The force is spent after one step; if it stayed, four ticks would give four times the
    // velocity.
    ticks(3);
    EXPECT_NEAR(rb.velocity().x, 10 / 2.0f * kDt, 1e-5);
}

TEST_F(PhysicsTest, MovingTheObjectMovesTheBody) {
    bp::Physics2D::setGravity({0, 0});
    auto& rb = body(box("moved", {0, 0}));
    rb.setVelocity({0, 1});
    ticks(1);
    // Written between ticks, the transform wins over the body's own position: otherwise x would
    // stay 0 and y would reach 2 * kDt.
    rb.object().transform.position = {4, -2};
    ticks(1);
    EXPECT_NEAR(rb.object().transform.position.x, 4, 1e-5);
    EXPECT_NEAR(rb.object().transform.position.y, -2 + kDt, 1e-5);
    EXPECT_EQ(rb.velocity(), (bp::Vec2{0, 1}));
}

TEST_F(PhysicsTest, ABodyUnderAParentWritesBackItsLocalPlacement) {
    bp::Physics2D::setGravity({0, 0});
    bp::Object& parent = bp::Object::create("stage");
    parent.transform.position = {10, 0};
    parent.transform.scale = {2, 2};
    bp::Object& child = bp::Object::create("piece", &parent);
    child.transform.position = {1, 0};
    child.add<bp::BoxCollider2D>();
    auto& rb = child.add<bp::Rigidbody2D>();
    rb.setVelocity({0, 1});
    ticks(10);
    // The child's local (1, 0) is scaled by 2 and moved by 10, which puts it at world x 12.
    EXPECT_NEAR(child.worldPosition().x, 12, 1e-4);
    EXPECT_NEAR(child.worldPosition().y, 10 * kDt, 1e-4);
    // Velocity is in world units, so the parent's scale of 2 halves the movement in local units.
    EXPECT_NEAR(child.transform.position.y, 10 * kDt / 2, 1e-4);
}

TEST_F(PhysicsTest, SpinAndFrozenRotation) {
    bp::Physics2D::setGravity({0, 0});
    auto& spinning = body(box("spinning", {0, 0}));
    spinning.setAngularVelocity(90);
    auto& frozen = body(box("frozen", {5, 0}));
    frozen.setFreezeRotation(true);
    frozen.setAngularVelocity(90);
    ticks(50);
    EXPECT_NEAR(spinning.angularVelocity(), 90, 1e-3);
    // Here 50 ticks count as one second, so this check, unlike those written in kDt, needs a step
    // of 0.02 s.
    EXPECT_NEAR(spinning.object().transform.rotation, 90, 0.01);
    EXPECT_EQ(frozen.object().transform.rotation, 0);
}

TEST_F(PhysicsTest, ADestroyedObjectTakesItsBodyOutOfTheWorld) {
    bp::Object& withBody = box("piece", {0, 0});
    body(withBody);
    box("wall", {5, 0});
    // The wall was not passed to body, yet it counts as a body in the world.
    EXPECT_EQ(world->bodyCount(), 2u);
    bp::Object::destroy(withBody);
    EXPECT_EQ(world->bodyCount(), 2u);  // until the end of the frame
    ticks(1);
    EXPECT_EQ(world->bodyCount(), 1u);
}

TEST_F(PhysicsTest, ABodyLeavesThePhysicsWhileItsObjectIsInactive) {
    bp::Physics2D::setGravity({0, -10});
    auto& rb = body(box("piece", {0, 0}));
    rb.object().setActive(false);
    ticks(10);
    // Gravity was on for the ten inactive ticks, so an exact 0 shows that the body was not
    // stepped.
    EXPECT_EQ(rb.object().transform.position.y, 0);
    rb.object().setActive(true);
    ticks(1);
    EXPECT_LT(rb.object().transform.position.y, 0);
}

}  // namespace
}  // namespace physicstest
