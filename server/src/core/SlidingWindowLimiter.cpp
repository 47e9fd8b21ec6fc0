/*
 * Keeps the times of allowed events per key, under one mutex, and refuses a new one while limit_
 * of them lie within the window.
 */
#include "core/SlidingWindowLimiter.h"

namespace bpserver {

SlidingWindowLimiter::SlidingWindowLimiter(std::size_t limit, Micros window) : limit_(limit), window_(window) {}

std::optional<Micros> SlidingWindowLimiter::acquire(const std::string& key, Micros now) {
    if (limit_ == 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    // Drops keys with no event left in the window now and then, so the map does not keep every key
    // ever seen.
    if (++callsSinceSweep_ >= 4096) forgetIdleKeys(now);
    auto& times = events_[key];
    while (!times.empty() && times.front() <= now - window_) times.pop_front();
    // A place comes free when the oldest event leaves the window: with that event at 0 and a
    // window of 60, a call at 45 waits 15.
    if (times.size() >= limit_) return times.front() + window_ - now;
    times.push_back(now);
    return std::nullopt;
}

void SlidingWindowLimiter::forgetIdleKeys(Micros now) {
    callsSinceSweep_ = 0;
    std::erase_if(events_,
                  [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - window_; });
}

}  // namespace bpserver
