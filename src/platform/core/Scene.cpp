/*
 * Finds an object by name, root by root and parent before children, returning the first match.
 */
#include "platform/core/Scene.h"

#include "platform/core/Object.h"

namespace bp {

Scene::~Scene() = default;

static Object* findIn(Object& object, std::string_view name) {
    // An inactive object hides its whole subtree, active-flagged children included.
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name == name) return &object;
    for (const auto& child : object.children())
        if (Object* found = findIn(*child, name)) return found;
    return nullptr;
}

Object* Scene::find(std::string_view name) const {
    for (const auto& root : roots_)
        if (Object* found = findIn(*root, name)) return found;
    return nullptr;
}

}  // namespace bp
