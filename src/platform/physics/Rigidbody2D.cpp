/*
 * Keeps a body's settings in fields and passes them on to the Box2D body when there is one. Before
 * that, the fields are all there is, and the world's attach reads them to create the body. Angles
 * are degrees here and radians in Box2D, converted at each crossing.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Object.h"
#include "platform/physics/WorldImpl.h"

namespace bp {
b2BodyType box2dBodyType(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

void Rigidbody2D::onCreate() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->attach(*this);
}

void Rigidbody2D::onDestroy() {
    if (world_) world_->detach(*this);
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(box2dBodyType(type));
    // Changing the type makes Box2D recompute the mass from the fixtures.
    applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
    // Keeps mass_ above zero, as addImpulse divides by it.
    if (mass <= 0) return;
    mass_ = mass;
    applyMass();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

// Collisions and forces change the body's velocity but not the field, so a live body is asked
// directly.
Vec2 Rigidbody2D::velocity() const { return body_ ? fromBox2d(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toBox2d(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kDegreesPerRadian : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // Box2D would still turn a body with fixed rotation that is given a spin.
    if (body_ && !freezeRotation_) body_->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void Rigidbody2D::addForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(toBox2d(force), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(toBox2d(impulse), true);
    else if (bodyType_ == BodyType::Dynamic) velocity_ = velocity_ + impulse * (1 / mass_);
}

// Box2D weighs fixtures by density; scale that to the mass asked for.
void Rigidbody2D::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) {
        // Inertia grows in step with mass: fixtures weighing 6 with a mass of 3 asked for halve
        // it.
        data.I *= mass_ / data.mass;
    } else {
        // Without weighing fixtures there is no shape to derive inertia from, so the mass sits at
        // the body's origin.
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

}  // namespace bp
