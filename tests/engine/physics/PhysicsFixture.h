/*
 * Gives physics tests an engine with a physics world attached and short ways to make boxes and
 * bodies. Tests set up objects, call ticks() and then read the transforms or query the world.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physicstest {

// An engine with a physics world; one frame is one physics tick.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine->addSystem(world.get()); }
    // The world leaves the engine before the members are freed, so the engine never holds a dead
    // system.
    ~PhysicsTest() override { engine->removeSystem(world.get()); }

    void ticks(int count = 1) {
        for (int i = 0; i < count; ++i) engine->frame(bp::Time::fixedDeltaTime());
    }

    // The box has only a collider; without body() it stays where it is, as a floor or wall.
    bp::Object& box(std::string name, bp::Vec2 position, bp::Vec2 size = {1, 1}, int layer = 0) {
        bp::Object& o = bp::Object::create(std::move(name));
        o.layer = layer;
        o.transform.position = position;
        o.add<bp::BoxCollider2D>().setSize(size);
        return o;
    }

    bp::Rigidbody2D& body(bp::Object& o) { return o.add<bp::Rigidbody2D>(); }

    std::unique_ptr<bp::Engine> engine = std::make_unique<bp::Engine>();
    std::unique_ptr<bp::PhysicsWorld> world = std::make_unique<bp::PhysicsWorld>();
};

}  // namespace physicstest
