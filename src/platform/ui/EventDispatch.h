#pragma once
// Finding and calling the behaviours that take an event.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace bp::events {

template <class Handler>
std::vector<Handler*> handlersOn(const Object& object) {
    std::vector<Handler*> out;
    if (!object.activeInHierarchy()) return out;
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (!handler) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && !behaviour->isRunning()) continue;
        out.push_back(handler);
    }
    return out;
}

// The object itself or its nearest ancestor with a running Handler.
template <class Handler>
Object* findHandler(Object* start) {
    for (Object* o = start; o; o = o->parent())
        if (!handlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

// Calls every running Handler on the object; false when there is none.
template <class Handler, class Call>
bool execute(Object* object, Call call) {
    if (!object) return false;
    const auto handlers = handlersOn<Handler>(*object);
    for (Handler* h : handlers) call(*h);
    return !handlers.empty();
}

}  // namespace bp::events
