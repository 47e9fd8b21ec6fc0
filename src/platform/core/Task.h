#pragma once
// Resumable tasks as C++20 coroutines. A task is owned by a behaviour: its
// first step runs inside startTask(), later steps at the task point of each
// frame, and it ends when its owner's object is destroyed.
//
//   Task blink() { co_await waitSeconds(0.5f); ...; co_await nextFrame(); }
//
// Coroutine parameters must be taken by value: references and lambda
// captures die at the first suspension.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace bp {

class Behaviour;
struct TaskState;

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a task runs it as a nested step: the awaiting task goes on
    // when it ends, and an exception it threw is rethrown there.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Shared state of a started task.
class TaskScheduler;

struct TaskState {
    std::coroutine_handle<Task::promise_type> root;
    TaskScheduler* scheduler = nullptr;
    Ref<Behaviour> owner;
    bool done = false;
    bool cancelled = false;
    bool cancelRequested = false;
};

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

    // Ends the task at the next deferred point of the frame.
    void stop();
    bool done() const { return !state_ || state_->done; }
    bool running() const { return state_ && !state_->done && !state_->cancelRequested; }
    explicit operator bool() const { return static_cast<bool>(state_); }

    // co_await handle: waits until that task ends; if it is cancelled, the
    // awaiting task is cancelled too.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<TaskState> state_;
};

struct WaitAwaiter {
    enum class Kind { NextFrame, GameTime, RealTime, Condition };
    Kind kind;
    double until = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

WaitAwaiter nextFrame();
WaitAwaiter waitSeconds(float seconds);      // game time
WaitAwaiter waitRealSeconds(float seconds);  // real (unscaled) time
// The condition must be a named object: GCC 12 destroys a capturing
// temporary inside a co_await expression twice.
//   auto loaded = [load] { return load->isDone(); };
//   co_await waitUntil(loaded);
template <class F>
WaitAwaiter waitUntil(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F>,
                  "name the condition before co_await; a temporary there is destroyed twice by GCC 12");
    return {WaitAwaiter::Kind::Condition, 0, std::function<bool()>(condition)};
}

// Runs waiting tasks at the task point of the frame and cancels tasks at the
// deferred point. Owned by the engine.
class TaskScheduler {
public:
    ~TaskScheduler();

    std::shared_ptr<TaskState> start(Task task, Behaviour* owner);
    void resumeDue(long frame, double gameTime, double realTime);
    void requestCancel(const std::shared_ptr<TaskState>& state);
    void reapCancelled();

private:
    friend struct WaitAwaiter;
    friend class TaskHandle;
    struct Wait {
        std::shared_ptr<TaskState> task;
        std::coroutine_handle<> resume;
        WaitAwaiter::Kind kind;
        double until;
        long frame;
        std::function<bool()> condition;
        std::shared_ptr<TaskState> awaited;
    };
    void addWait(Wait wait);
    void resume(const std::shared_ptr<TaskState>& state, std::coroutine_handle<> h);
    void finish(TaskState& state);
    void destroyFrame(TaskState& state);

    std::vector<Wait> waits_;
    std::vector<std::shared_ptr<TaskState>> cancelQueue_;
    long currentFrame_ = 0;
};

}  // namespace bp
