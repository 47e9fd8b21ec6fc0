/*
 * Keeps the scene tree: an object sits as a unique_ptr in its parent's children_ or its scene's
 * roots_, and moving it means taking that pointer from one list to another. parent_, scene_ and
 * activeInHierarchy_ repeat what the lists imply and must change with them, so setParent ends in
 * refreshActiveInHierarchy and a change of scene walks the subtree. World placement is not stored
 * but computed from the parent chain at each call.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bp {
Object::Object(std::string objectName, Scene& scene)
    : name(std::move(objectName)), handle_(HandleTable::add(this)), scene_(&scene) {}

Object::~Object() {
    // Children go first, then components, both while the handle is still in the table. Left to the
    // member destructors, they would go after the handle was removed.
    children_.clear();
    components_.clear();
    HandleTable::remove(handle_);
}

Object& Object::create(std::string name, Object* parent) {
    Scene& scene = parent ? parent->scene() : Engine::current().scenes().buildTarget();
    std::unique_ptr<Object> object(new Object(std::move(name), scene));
    Object& ref = *object;
    if (parent) {
        ref.parent_ = parent;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        scene.roots_.push_back(std::move(object));
    }
    return ref;
}

void Object::destroy(Object& object) { Engine::current().queueDestroy(object); }

void Object::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    Engine& engine = Engine::current();
    engine.registerComponent(c);
    // A component of an inactive object is registered but not created here. During a build its
    // creation waits in pendingCreate_.
    if (!activeInHierarchy_ || destroyPending_) return;
    if (engine.building()) engine.pendingCreate_.push_back(Ref<Component>(&c));
    else engine.create(c);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Stops where the effective flag stays the same, since that flag is all the children take from
// above. Under an inactive parent, setActive(true) changes activeSelf_ alone.
void Object::refreshActiveInHierarchy(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::current();
    if (now) engine.objectBecameActive(*this);
    else engine.objectBecameInactive(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy(activeInHierarchy_);
}

Object* Object::child(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

void Object::setParent(Object* newParent) {
    if (newParent == parent_) {
        // The size is one past the last index and gets clamped, so the object goes last. A root
        // keeps its place.
        if (parent_) setSiblingIndex(parent_->children_.size());
        return;
    }
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::error("an object cannot become a child of its own descendant: " + name);
            return;
        }
    // The old list is picked before parent_ changes, and the pointer is moved out before the
    // erase, which would otherwise destroy this object.
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    if (newParent) {
        if (&newParent->scene() != scene_) setSceneRecursive(newParent->scene());
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    refreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

std::size_t Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Object::setSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t from = siblingIndex();
    // The index is the place after the move: in A B C D, moving A to 2 leaves B C D, then gives B
    // C A D. The clamp keeps the insert at or before the end of the shortened list.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// Works from any object of a tree: the root is looked up and the whole tree moves with it.
void Object::dontDestroyOnLoad() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    Scene& persistent = Engine::current().scenes().persistent();
    if (root->scene_ == &persistent) return;
    auto& from = root->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [root](const auto& o) { return o.get() == root; });
    std::unique_ptr<Object> moved = std::move(*it);
    from.erase(it);
    root->setSceneRecursive(persistent);
    persistent.roots_.push_back(std::move(moved));
}

void Object::setSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

Vec2 Object::worldScale() const {
    Vec2 s = transform.scale;
    if (parent_) {
        Vec2 p = parent_->worldScale();
        s = {s.x * p.x, s.y * p.y};
    }
    return s;
}

static float worldRotation(const Object& o) {
    return o.transform.rotation + (o.parent() ? worldRotation(*o.parent()) : 0.0f);
}

// Scales the local position by the parent's world scale, turns it, then adds the parent's
// position. With a parent at (10, 0), turned 90 degrees and scaled by 2, local (1, 0) becomes (2,
// 0), then (0, 2), then (10, 2).
Vec2 Object::worldPosition() const {
    if (!parent_) return transform.position;
    Vec2 scale = parent_->worldScale();
    Vec2 local{transform.position.x * scale.x, transform.position.y * scale.y};
    float radians = worldRotation(*parent_) * 3.14159265358979f / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    return parent_->worldPosition() + Vec2{local.x * c - local.y * s, local.x * s + local.y * c};
}

void Object::setWorldPosition(Vec2 position) {
    if (!parent_) {
        transform.position = position;
        return;
    }
    Vec2 offset = position - parent_->worldPosition();
    float radians = -worldRotation(*parent_) * 3.14159265358979f / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    Vec2 unrotated{offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    Vec2 scale = parent_->worldScale();
    // Undoes worldPosition in reverse order. On an axis with zero scale no local value can reach
    // the target, so 0 is stored instead of dividing.
    transform.position = {scale.x != 0 ? unrotated.x / scale.x : 0, scale.y != 0 ? unrotated.y / scale.y : 0};
}

}  // namespace bp
