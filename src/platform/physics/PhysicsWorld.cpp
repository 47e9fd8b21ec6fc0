/*
 * Keeps scene objects and a Box2D world in step. Each physics tick first pushes object poses,
 * scales, layers and activity into the world, then steps it, then copies the poses of moving
 * bodies back. A synced pose kept for each body tells an object moved from outside apart from one
 * the world itself moved. Bodies and colliders enter through attach and leave through detach; the
 * lists hold plain pointers, so while the world lives each must be detached before it is
 * destroyed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WorldImpl.h"

namespace bp {
namespace {

PhysicsWorld* g_current = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot hold a box without area.
constexpr float kMinHalfExtent = 0.0005f;

BoxCollider2D* colliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<BoxCollider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Moves the body to its object when the object was moved by anything but
// the world; switches it off while its object is.
void followObject(b2Body& body, const Object& object, Vec2& syncedPosition, float& syncedRotation) {
    // An absent object returns before its pose is read, so the synced pose stays old and a move
    // made while it was off is picked up once it is back.
    const bool present = presentInWorld(object);
    if (body.IsEnabled() != present) body.SetEnabled(present);
    if (!present) return;
    const Vec2 position = object.worldPosition();
    const float rotation = worldRotationOf(object);
    if (position == syncedPosition && rotation == syncedRotation) return;
    body.SetTransform(toBox2d(position), rotation / kDegreesPerRadian);
    // SetTransform does not wake a sleeping body, which would otherwise hang still in its new
    // place.
    body.SetAwake(true);
    syncedPosition = position;
    syncedRotation = rotation;
}

}  // namespace

float worldRotationOf(const Object& object) {
    float rotation = 0;
    for (const Object* o = &object; o; o = o->parent()) rotation += o->transform.rotation;
    return rotation;
}

float worldDepthOf(const Object& object) {
    float depth = 0;
    for (const Object* o = &object; o; o = o->parent()) depth += o->transform.depth;
    return depth;
}

// The result indexes collideMasks and serves as a shift count, so it must stay within 0..31; a
// layer of 40 or -1 becomes 0.
int physicsLayerOf(const Object& object) { return object.layer >= 0 && object.layer < 32 ? object.layer : 0; }

bool presentInWorld(const Object& object) { return object.activeInHierarchy() && !object.destroyPending(); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    // Throwing here leaves g_current on the first world, because no destructor runs for an object
    // whose constructor failed.
    if (g_current) throw std::logic_error("only one physics world may exist at a time");
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world keep their settings and lose their body.
    for (Rigidbody2D* body : impl_->bodies) {
        body->world_ = nullptr;
        body->body_ = nullptr;
    }
    for (BoxCollider2D* collider : impl_->colliders) {
        collider->world_ = nullptr;
        collider->fixture_ = nullptr;
        collider->ownBody_ = nullptr;
    }
    g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::current() { return g_current; }

std::size_t PhysicsWorld::bodyCount() const { return static_cast<std::size_t>(impl_->world.GetBodyCount()); }

void PhysicsWorld::physicsStep() {
    syncFromObjects();
    impl_->world.Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    writeBack();
}

void PhysicsWorld::attach(Rigidbody2D& rb) {
    const Object& object = rb.object();
    b2BodyDef def;
    def.type = box2dBodyType(rb.bodyType_);
    rb.syncedPosition_ = object.worldPosition();
    rb.syncedRotation_ = worldRotationOf(object);
    def.position = toBox2d(rb.syncedPosition_);
    def.angle = rb.syncedRotation_ / kDegreesPerRadian;
    def.linearVelocity = toBox2d(rb.velocity_);
    def.angularVelocity = rb.freezeRotation_ ? 0 : rb.angularVelocity_ / kDegreesPerRadian;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = presentInWorld(object);
    rb.world_ = this;
    rb.body_ = impl_->world.CreateBody(&def);
    impl_->bodies.push_back(&rb);
    // Colliders made before the body move onto it.
    for (BoxCollider2D* collider : object.getAll<BoxCollider2D>())
        if (collider->world_ == this) {
            // rb.body_ is already set by now, so attaching again puts the fixture on it instead of
            // on a static body of the collider's own.
            detach(*collider);
            attach(*collider);
        }
    rb.applyMass();
}

void PhysicsWorld::detach(Rigidbody2D& rb) {
    // Destroying the body frees its fixtures too, so the colliders on it drop their pointers
    // first.
    for (BoxCollider2D* collider : rb.object().getAll<BoxCollider2D>())
        if (collider->fixture_ && collider->fixture_->GetBody() == rb.body_) collider->fixture_ = nullptr;
    impl_->world.DestroyBody(rb.body_);
    std::erase(impl_->bodies, &rb);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
}

void PhysicsWorld::attach(BoxCollider2D& collider) {
    const Object& object = collider.object();
    collider.world_ = this;
    // A collider keeps its first serial when it moves to another body, so ties in overlapPoint
    // still follow the order of first attachment.
    if (collider.serial_ == 0) collider.serial_ = ++impl_->nextSerial;
    collider.layer_ = physicsLayerOf(object);
    const Rigidbody2D* rb = object.get<Rigidbody2D>();
    if (!rb || !rb->body_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        collider.syncedPosition_ = object.worldPosition();
        collider.syncedRotation_ = worldRotationOf(object);
        def.position = toBox2d(collider.syncedPosition_);
        def.angle = collider.syncedRotation_ / kDegreesPerRadian;
        def.enabled = presentInWorld(object);
        collider.ownBody_ = impl_->world.CreateBody(&def);
    }
    impl_->colliders.push_back(&collider);
    rebuild(collider);
}

void PhysicsWorld::detach(BoxCollider2D& collider) {
    // Destroying the collider's own body frees the fixture with it, so just one of the two calls
    // is made.
    if (collider.ownBody_) impl_->world.DestroyBody(collider.ownBody_);
    else if (collider.fixture_) collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    std::erase(impl_->colliders, &collider);
    collider.fixture_ = nullptr;
    collider.ownBody_ = nullptr;
    collider.world_ = nullptr;
}

void PhysicsWorld::rebuild(BoxCollider2D& collider) {
    Rigidbody2D* rb = collider.attachedRigidbody();
    b2Body* body = collider.ownBody_ ? collider.ownBody_ : rb ? rb->body_ : nullptr;
    if (collider.ownBody_) rb = nullptr;
    if (!body) return;
    if (collider.fixture_) body->DestroyFixture(collider.fixture_);
    const Vec2 scale = collider.object().worldScale();
    collider.builtScale_ = scale;
    b2PolygonShape box;
    // The size takes the absolute scale, since a mirrored object has a negative one, while the
    // offset keeps the sign. Width 2 at scale -1.5 gives a half extent of 1.5, and an offset of 1
    // lands at -1.5.
    box.SetAsBox(std::max(std::abs(collider.size_.x * scale.x) / 2, kMinHalfExtent),
                 std::max(std::abs(collider.size_.y * scale.y) / 2, kMinHalfExtent),
                 b2Vec2(collider.offset_.x * scale.x, collider.offset_.y * scale.y), 0);
    b2FixtureDef def;
    def.shape = &box;
    def.density = 1;
    def.isSensor = collider.trigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.fixture_ = body->CreateFixture(&def);
    // Box2D recomputes a body's mass from fixture density when a fixture is created or destroyed,
    // so the mass is applied anew.
    if (rb) rb->applyMass();
}

void PhysicsWorld::syncFromObjects() {
    for (Rigidbody2D* rb : impl_->bodies)
        followObject(*rb->body_, rb->object(), rb->syncedPosition_, rb->syncedRotation_);
    for (BoxCollider2D* collider : impl_->colliders) {
        const Object& object = collider->object();
        if (collider->ownBody_)
            followObject(*collider->ownBody_, object, collider->syncedPosition_, collider->syncedRotation_);
        // Scale and layer changes of an absent object wait until it is back; builtScale_ and
        // layer_ hold the old values until then.
        if (!presentInWorld(object)) continue;
        if (object.worldScale() != collider->builtScale_) rebuild(*collider);
        if (physicsLayerOf(object) != collider->layer_) {
            collider->layer_ = physicsLayerOf(object);
            // Refilter makes Box2D ask shouldCollide again for existing contacts, which would
            // otherwise keep the old layer's answer.
            if (collider->fixture_) collider->fixture_->Refilter();
        }
    }
}

void PhysicsWorld::writeBack() {
    for (Rigidbody2D* rb : impl_->bodies) {
        const b2Body& body = *rb->body_;
        if (!body.IsEnabled() || body.GetType() == b2_staticBody) continue;
        Object& object = rb->object();
        object.setWorldPosition(fromBox2d(body.GetPosition()));
        // transform.rotation is relative to the parent: a body at 90 degrees under a parent at 30
        // gets 60.
        const float parentRotation = object.parent() ? worldRotationOf(*object.parent()) : 0;
        object.transform.rotation = body.GetAngle() * kDegreesPerRadian - parentRotation;
        // Read back from the object rather than the body, so that rounding on the way through the
        // parents does not look like a move to followObject at the next sync.
        rb->syncedPosition_ = object.worldPosition();
        rb->syncedRotation_ = worldRotationOf(object);
    }
}

std::vector<BoxCollider2D*> PhysicsWorld::overlapPoint(Vec2 worldPoint, std::uint32_t layerMask) {
    syncFromObjects();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::uint32_t mask;
        std::vector<BoxCollider2D*> hits;
        bool ReportFixture(b2Fixture* fixture) override {
            BoxCollider2D* collider = colliderOf(*fixture);
            // QueryAABB reports fixtures by enclosing boxes that can be larger than the shape, so
            // TestPoint decides. The shift binds before the and: mask 4 lets through layer 2
            // alone.
            if ((mask >> collider->layer_ & 1u) && presentInWorld(collider->object()) && fixture->TestPoint(point))
                hits.push_back(collider);
            return true;
        }
    } query;
    query.point = toBox2d(worldPoint);
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = query.point;
    box.upperBound = query.point;
    impl_->world.QueryAABB(&query, box);
    std::vector<std::pair<float, BoxCollider2D*>> ordered;
    for (BoxCollider2D* hit : query.hits) ordered.emplace_back(worldDepthOf(hit->object()), hit);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        // Hits with depth and serial (1, 7), (1, 3) and (0, 9) come out as serials 9, 3, 7.
        return a.first != b.first ? a.first < b.first : a.second->serial_ < b.second->serial_;
    });
    std::vector<BoxCollider2D*> out;
    for (const auto& item : ordered) out.push_back(item.second);
    return out;
}

bool PhysicsWorld::shouldCollide(const Impl& impl, const b2Fixture& a, const b2Fixture& b) {
    const int layerA = colliderOf(a)->layer_, layerB = colliderOf(b)->layer_;
    // Row layerA, bit layerB: for layers 3 and 5, bit 5 of collideMasks[3] decides. One row is
    // read, so the table has to be kept symmetric.
    return (impl.collideMasks[static_cast<std::size_t>(layerA)] >> layerB & 1u) != 0;
}

}  // namespace bp
