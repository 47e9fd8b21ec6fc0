#pragma once
// A physics body on a scene object. It exists in the world while its object
// is active and follows the object's placement both ways: the world reads a
// moved object before each step and writes the body's pose back after it.
// Settings made before the body exists are kept and applied when it does.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class b2Body;

namespace bp {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Kilograms; ignored by kinematic and static bodies.
    float mass() const { return mass_; }
    void setMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // Acts over the next physics step.
    void addForce(Vec2 force);
    // Changes the velocity at once by impulse / mass (dynamic bodies only).
    void addImpulse(Vec2 impulse);

    void onCreate() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    void applyMass();

    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    Vec2 velocity_;
    float angularVelocity_ = 0;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
};

}  // namespace bp
