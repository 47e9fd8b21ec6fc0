#pragma once
// Base of game components. The engine calls, in this order:
//   onCreate  once, when the object first becomes active in the hierarchy
//             (inside a scene build or template clone: after the whole build);
//   onEnable / onDisable  whenever the behaviour starts or stops running;
//   onStart   once, before the first onUpdate, when active and enabled;
//   onFixedUpdate per physics tick and onUpdate per frame, while running;
//   onDestroy when the object is destroyed (if onCreate ran).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Stream.h"
#include "platform/core/Task.h"

namespace bp {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isRunning() const;

    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}

    // Runs the task's first step now; it ends when this object is destroyed.
    TaskHandle startTask(Task task);
    void stopAllTasks();

    // Streams of this behaviour's frames and physics ticks; subscriptions
    // fire while the behaviour runs and end with its object.
    Stream everyUpdate() { return Stream(Stream::Kind::Frame, this); }
    Stream everyFixedUpdate() { return Stream(Stream::Kind::PhysicsTick, this); }

private:
    friend class Engine;
    friend class Object;
    std::vector<std::shared_ptr<TaskState>> tasks_;
    bool enabled_ = true;
    bool started_ = false;
    bool removed_ = false;
};

}  // namespace bp
