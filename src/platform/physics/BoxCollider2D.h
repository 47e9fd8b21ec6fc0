#pragma once
// A box for collisions and hit tests, centred on its object plus offset and
// scaled by the object's world scale. It belongs to the object's
// Rigidbody2D, or to a static body of its own when the object has none. Its
// layer is the object's layer.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class b2Body;
class b2Fixture;

namespace bp {

class PhysicsWorld;
class Rigidbody2D;

class BoxCollider2D : public Component {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // A trigger is found by hit tests but does not collide.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    Rigidbody2D* attachedRigidbody() const;

    void onCreate() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;

    Vec2 size_{1, 1};
    Vec2 offset_;
    bool trigger_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // when the object has no Rigidbody2D
    Vec2 builtScale_{1, 1};
    int layer_ = 0;
    unsigned long serial_ = 0;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
};

}  // namespace bp
