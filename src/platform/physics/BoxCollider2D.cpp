/*
 * Each setter stores its value first and then has the world rebuild the Box2D shape, which reads
 * every setting afresh; without a world the value just waits for attach.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/Object.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WorldImpl.h"

namespace bp {

void BoxCollider2D::onCreate() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->attach(*this);
}

void BoxCollider2D::onDestroy() {
    if (world_) world_->detach(*this);
}

Rigidbody2D* BoxCollider2D::attachedRigidbody() const { return object().get<Rigidbody2D>(); }

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    if (world_) world_->rebuild(*this);
}

void BoxCollider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    if (world_) world_->rebuild(*this);
}

void BoxCollider2D::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (world_) world_->rebuild(*this);
}

}  // namespace bp
