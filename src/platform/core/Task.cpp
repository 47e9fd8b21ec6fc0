/*
 * Drives coroutines from a list of waits. resume runs a task until it suspends; the awaiter then
 * finds the task through the thread-local variables and adds a Wait, which resumeDue checks on
 * later calls. Cancelling has two steps: requestCancel marks and queues a task, and reapCancelled
 * destroys its frame. A task suspended on a wait has its coroutine handle in waits_.
 */
#include "platform/core/Task.h"

#include <algorithm>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bp {
namespace {

thread_local TaskScheduler* tlsScheduler = nullptr;
thread_local std::shared_ptr<TaskState> tlsRunning;

}  // namespace

void TaskHandle::stop() {
    if (state_ && !state_->done && state_->scheduler) state_->scheduler->requestCancel(state_);
}

void TaskHandle::await_suspend(std::coroutine_handle<> h) const {
    if (!tlsScheduler || !tlsRunning) {
        Log::error("a task handle was awaited outside a running task");
        return;
    }
    tlsScheduler->addWait({tlsRunning, h, WaitAwaiter::Kind::Condition, 0, 0, {}, state_});
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    if (!tlsScheduler || !tlsRunning) {
        Log::error("a wait was awaited outside a running task");
        return;
    }
    // The current frame is stored for nextFrame: a wait added in frame 7 is ready once resumeDue
    // gets frame 8.
    tlsScheduler->addWait({tlsRunning, h, kind, until, tlsScheduler->currentFrame_, std::move(condition), nullptr});
}

WaitAwaiter nextFrame() { return {WaitAwaiter::Kind::NextFrame, 0, {}}; }
WaitAwaiter waitSeconds(float seconds) { return {WaitAwaiter::Kind::GameTime, Time::time() + seconds, {}}; }
WaitAwaiter waitRealSeconds(float seconds) { return {WaitAwaiter::Kind::RealTime, Time::unscaledTime() + seconds, {}}; }

TaskScheduler::~TaskScheduler() {
    for (auto& wait : waits_)
        if (!wait.task->done) destroyFrame(*wait.task);
}

std::shared_ptr<TaskState> TaskScheduler::start(Task task, Behaviour* owner) {
    auto state = std::make_shared<TaskState>();
    state->root = task.release();
    state->owner = owner;
    state->scheduler = this;
    resume(state, state->root);
    return state;
}

void TaskScheduler::resume(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> h) {
    // The previous values are put back afterwards because a running task may start another, and
    // its own later waits must still be booked to it.
    auto* previousScheduler = std::exchange(tlsScheduler, this);
    auto previousTask = std::exchange(tlsRunning, state);
    h.resume();
    tlsRunning = std::move(previousTask);
    tlsScheduler = previousScheduler;
    // The handle resumed may belong to a nested task, so the end is judged by the root coroutine.
    if (!state->done && state->root && state->root.done()) finish(*state);
}

void TaskScheduler::finish(TaskState& state) {
    if (auto error = state.root.promise().exception) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::error(std::string("task ended by an exception: ") + e.what());
        } catch (...) {
            Log::error("task ended by an unknown exception");
        }
    }
    destroyFrame(state);
}

void TaskScheduler::destroyFrame(TaskState& state) {
    // The state is marked done and its handle emptied before the frame goes, so destructors of the
    // task's locals already see an ended task and the frame is destroyed once.
    state.done = true;
    if (state.root) std::exchange(state.root, {}).destroy();
}

void TaskScheduler::addWait(Wait wait) { waits_.push_back(std::move(wait)); }

void TaskScheduler::resumeDue(long frame, double gameTime, double realTime) {
    currentFrame_ = frame;
    // The list is moved out because resumed tasks add waits while it is being walked. Those land
    // in the emptied waits_, are not checked in this call, and go behind the kept ones.
    auto due = std::move(waits_);
    waits_.clear();
    std::vector<Wait> kept;
    for (auto& wait : due) {
        if (wait.task->done || wait.task->cancelRequested) continue;
        bool ready = false;
        if (wait.awaited) {
            // Tested before done, which is also set on a cancelled task: cancellation must pass on
            // to the awaiting task instead of resuming it.
            if (wait.awaited->cancelled || wait.awaited->cancelRequested) {
                requestCancel(wait.task);
                continue;
            }
            ready = wait.awaited->done;
        } else {
            switch (wait.kind) {
                case WaitAwaiter::Kind::NextFrame: ready = wait.frame < frame; break;
                case WaitAwaiter::Kind::GameTime: ready = gameTime >= wait.until; break;
                case WaitAwaiter::Kind::RealTime: ready = realTime >= wait.until; break;
                case WaitAwaiter::Kind::Condition: ready = !wait.condition || wait.condition(); break;
            }
        }
        if (ready) resume(wait.task, wait.resume);
        else kept.push_back(std::move(wait));
    }
    for (auto& added : waits_) kept.push_back(std::move(added));
    waits_ = std::move(kept);
}

// Destroys nothing itself, so a task can stop itself while its frame is still executing. The flag
// keeps it from being queued twice.
void TaskScheduler::requestCancel(const std::shared_ptr<TaskState>& state) {
    if (!state || state->done || state->cancelRequested) return;
    state->cancelRequested = true;
    cancelQueue_.push_back(state);
}

void TaskScheduler::reapCancelled() {
    // Repeats because each batch can queue more. If A awaits B and B awaits C, cancelling C
    // destroys C and queues B, the next round queues A, and the third ends A.
    while (!cancelQueue_.empty()) {
        auto batch = std::move(cancelQueue_);
        cancelQueue_.clear();
        for (auto& state : batch) {
            if (state->done) continue;
            state->cancelled = true;
            destroyFrame(*state);
            for (auto& wait : waits_)
                if (wait.awaited == state) requestCancel(wait.task);
        }
        std::erase_if(waits_, [](const Wait& w) { return w.task->done; });
    }
}

}  // namespace bp
