/*
 * Switches behaviours on and off and keeps the list of tasks each one has started, so that they
 * can be stopped together.
 */
#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace bp {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag changes; Engine::create() reads it later to decide on
    // onEnable().
    if (!created() || removed_ || !object().activeInHierarchy()) return;
    if (enabled) onEnable();
    else onDisable();
}

bool Behaviour::isRunning() const { return enabled_ && created() && !removed_ && object().activeInHierarchy(); }

TaskHandle Behaviour::startTask(Task task) {
    std::erase_if(tasks_, [](const auto& t) { return t->done; });
    auto state = Engine::current().tasks().start(std::move(task), this);
    // A task that finished within its first step needs no tracking.
    if (!state->done) tasks_.push_back(state);
    return TaskHandle(state);
}

void Behaviour::stopAllTasks() {
    for (auto& t : tasks_) TaskHandle(t).stop();
    tasks_.clear();
}

}  // namespace bp
