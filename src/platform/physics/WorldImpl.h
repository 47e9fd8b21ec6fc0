#pragma once
// Private to physics: the Box2D world behind PhysicsWorld, and the pose of
// an object as the world sees it.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace bp {

struct PhysicsWorld::Impl : b2ContactFilter {
    b2World world{b2Vec2(0, -9.81f)};
    // Bit b of collideMasks[a]: layers a and b collide.
    std::array<std::uint32_t, 32> collideMasks;
    std::vector<Rigidbody2D*> bodies;
    std::vector<BoxCollider2D*> colliders;
    unsigned long nextSerial = 0;

    Impl() {
        collideMasks.fill(0xFFFFFFFFu);
        world.SetContactFilter(this);
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return PhysicsWorld::shouldCollide(*this, *a, *b); }
};

inline b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }

enum class BodyType;
b2BodyType box2dBodyType(BodyType type);

constexpr float kDegreesPerRadian = 57.29577951308232f;

// Degrees, counter-clockwise, summed up the parents.
float worldRotationOf(const Object& object);
// Summed up the parents; larger is farther back.
float worldDepthOf(const Object& object);
// The object's layer, or 0 when it lies outside 0..31.
int physicsLayerOf(const Object& object);
// Active, and not about to be destroyed.
bool presentInWorld(const Object& object);

}  // namespace bp
