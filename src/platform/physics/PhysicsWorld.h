#pragma once
// The 2D physics world: one at a time, made after the engine and added to it
// as a system. Each physics tick steps it by the fixed delta time and writes
// the bodies' poses back to their objects. Make it before the objects that
// carry bodies and colliders.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"

class b2Fixture;

namespace bp {

class BoxCollider2D;
class Rigidbody2D;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* current();

    void physicsStep() override;

    // Bodies in the world, the static bodies of lone colliders included.
    std::size_t bodyCount() const;

private:
    friend class Rigidbody2D;
    friend class BoxCollider2D;
    friend class Physics2D;
    struct Impl;

    void attach(Rigidbody2D& body);
    void detach(Rigidbody2D& body);
    void attach(BoxCollider2D& collider);
    void detach(BoxCollider2D& collider);
    void rebuild(BoxCollider2D& collider);
    // Reads moved, scaled, re-layered, switched-off objects into the world.
    void syncFromObjects();
    void writeBack();
    std::vector<BoxCollider2D*> overlapPoint(Vec2 worldPoint, std::uint32_t layerMask);
    static bool shouldCollide(const Impl& impl, const b2Fixture& a, const b2Fixture& b);

    std::unique_ptr<Impl> impl_;
};

}  // namespace bp
