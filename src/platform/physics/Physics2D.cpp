/*
 * Forwards settings and point queries to the current world, looked up anew on each call, so
 * nothing is held here between calls. Layer pairs live in the world's masks, one 32-bit row per
 * layer, which its contact filter reads.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Log.h"
#include "platform/physics/WorldImpl.h"

namespace bp {
namespace {

bool validLayer(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount; }

}  // namespace

Vec2 Physics2D::gravity() {
    PhysicsWorld* world = PhysicsWorld::current();
    return world ? fromBox2d(world->impl_->world.GetGravity()) : Vec2{};
}

void Physics2D::setGravity(Vec2 gravity) {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->impl_->world.SetGravity(toBox2d(gravity));
}

bool Physics2D::layersCollide(int a, int b) {
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world || !validLayer(a) || !validLayer(b)) return false;
    // With layer 3 switched off in row a, the row is 0xFFFFFFF7; shifted right by 3 its lowest bit
    // is 0, so the answer is false.
    return (world->impl_->collideMasks[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void Physics2D::setLayersCollide(int a, int b, bool collide) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::error("physics layers run from 0 to 31: " + std::to_string(a) + ", " + std::to_string(b));
        return;
    }
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world) return;
    auto& masks = world->impl_->collideMasks;
    // Both rows are written below, because the contact filter reads only the row of whichever
    // fixture comes first.
    const auto set = [&](int row, int column) {
        auto& mask = masks[static_cast<std::size_t>(row)];
        mask = collide ? mask | (1u << column) : mask & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    // Box2D asks the filter again about existing contacts only when told to; without this, pairs
    // already touching would keep their old answer.
    for (b2Body* body = world->impl_->world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

std::vector<BoxCollider2D*> Physics2D::overlapPointAll(Vec2 worldPoint, std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world ? world->overlapPoint(worldPoint, layerMask) : std::vector<BoxCollider2D*>{};
}

}  // namespace bp
