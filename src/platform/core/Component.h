#pragma once
// Anything attached to a scene object: behaviours, renderers, colliders.
#include "platform/core/Ref.h"

namespace bp {

class Object;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    HandleTable::Handle handle() const { return handle_; }

    // Lifecycle hooks the engine calls; see Behaviour for the full set.
    virtual void onCreate() {}
    virtual void onDestroy() {}

    bool created() const { return created_; }

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    HandleTable::Handle handle_;
    bool created_ = false;
};

}  // namespace bp
