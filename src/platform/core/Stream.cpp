/*
 * Turns a stream description into callbacks. A Stream is a value holding a kind, an owner and
 * filters; subscribe copies these into a StreamHub entry that shares a live flag with the returned
 * Subscription. Disposing clears that flag, and fire skips the entry and later erases it.
 */
#include "platform/core/Stream.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace bp {

Stream::Stream(Kind kind, Behaviour* owner) : kind_(kind), owner_(owner) {}

Stream Stream::where(std::function<bool()> filter) const {
    Stream next = *this;
    next.filters_.push_back(std::move(filter));
    return next;
}

Subscription Stream::subscribe(std::function<void()> action) const {
    return Engine::current().streams().add(
        {kind_, Ref<Behaviour>(owner_), filters_, std::move(action), std::make_shared<bool>(true)});
}

Subscription StreamHub::add(Entry entry) {
    Subscription subscription(entry.live);
    entries_.push_back(std::move(entry));
    return subscription;
}

void StreamHub::fire(Stream::Kind kind) {
    // The count is taken once, so entries added by an action wait for the next fire.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].kind != kind || !*entries_[i].live) continue;
        Behaviour* owner = entries_[i].owner.get();
        if (!owner) {
            *entries_[i].live = false;
            continue;
        }
        if (!owner->isRunning()) continue;
        bool pass = true;
        for (std::size_t f = 0; pass && f < entries_[i].filters.size(); ++f) pass = entries_[i].filters[f]();
        if (!pass) continue;
        auto action = entries_[i].action;  // the entry may move if the action subscribes
        action();
    }
    // Erasing waits until the loop is over, as it would shift the indices in use.
    std::erase_if(entries_, [](const Entry& e) { return !*e.live || !e.owner; });
}

}  // namespace bp
