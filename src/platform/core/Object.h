#pragma once
// A scene object: name, tag, layer, active flag, parent and children,
// transform and components. Objects are owned by their parent or scene.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace bp {

class Scene;

class Object {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    // Creates an object in the active scene, or under a parent.
    static Object& create(std::string name, Object* parent = nullptr);
    // Marks for destruction at the end of the frame; its tasks end then.
    static void destroy(Object& object);

    HandleTable::Handle handle() const { return handle_; }
    Ref<Object> ref() { return Ref<Object>(this); }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* child(std::string_view childName) const;
    // Moves this object under another parent (nullptr: a root of its scene),
    // keeping its local placement. It goes last among the new siblings.
    void setParent(Object* newParent);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    // Survives scene changes: moves this root object to the persistent scene.
    void dontDestroyOnLoad();

    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    Vec2 worldScale() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }

    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Components of type T on this object and its descendants, depth first,
    // in child order; inactive descendants only when asked for.
    template <class T>
    std::vector<T*> getInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Engine;
    Object(std::string name, Scene& scene);

    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy(bool parentActive);
    void setSceneRecursive(Scene& scene);

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->collect<T>(out, includeInactive);
    }

    HandleTable::Handle handle_;
    Scene* scene_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

}  // namespace bp
