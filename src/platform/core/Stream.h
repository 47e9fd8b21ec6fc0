#pragma once
// Per-frame and per-physics-tick event streams with filters. A subscription
// fires on every frame (or tick) whose filters all pass, while its owner runs,
// and ends with the owner's object or when disposed.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace bp {

class Behaviour;

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> live) : live_(std::move(live)) {}
    void dispose() {
        if (live_) *live_ = false;
    }
    bool live() const { return live_ && *live_; }

private:
    std::shared_ptr<bool> live_;
};

class Stream {
public:
    enum class Kind { Frame, PhysicsTick };
    Stream(Kind kind, Behaviour* owner);

    Stream where(std::function<bool()> filter) const;
    Subscription subscribe(std::function<void()> action) const;

private:
    Kind kind_;
    Behaviour* owner_;
    std::vector<std::function<bool()>> filters_;
};

// The engine's list of live subscriptions.
class StreamHub {
public:
    struct Entry {
        Stream::Kind kind;
        Ref<Behaviour> owner;
        std::vector<std::function<bool()>> filters;
        std::function<void()> action;
        std::shared_ptr<bool> live;
    };

    Subscription add(Entry entry);
    void fire(Stream::Kind kind);
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace bp
