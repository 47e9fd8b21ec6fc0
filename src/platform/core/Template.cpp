/*
 * Builds object trees by running recipes inside Engine's build(), and keeps recipes by resource
 * path in one process-wide map.
 */
#include "platform/core/Template.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bp {
namespace {

std::map<std::string, Template::Recipe>& registry() {
    static std::map<std::string, Template::Recipe> r;
    return r;
}

}  // namespace

// Test the template first: calling an empty recipe throws std::bad_function_call.
Object& Template::instantiate(Object* parent) const {
    Object* result = nullptr;
    Engine::current().build([&] { result = &recipe_(parent); });
    return *result;
}

Object& Template::instantiate(Vec2 position, Object* parent) const {
    Object* result = nullptr;
    Engine::current().build([&] {
        result = &recipe_(parent);
        // Set within the batch, replacing any position the recipe chose.
        result->transform.position = position;
    });
    return *result;
}

void Template::registerResource(const std::string& path, Recipe recipe) { registry()[path] = std::move(recipe); }

Template Template::resource(const std::string& path) {
    auto it = registry().find(path);
    if (it == registry().end()) {
        Log::error("no template at " + path);
        return {};
    }
    // The recipe is copied, so registering the path again does not change templates already handed
    // out.
    return Template(path, it->second);
}

}  // namespace bp
