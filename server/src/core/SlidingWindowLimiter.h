#pragma once
// At most N events per key in any window of the given length.
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Clock.h"

namespace bpserver {

class SlidingWindowLimiter {
public:
    // A limit of 0 lets everything through.
    SlidingWindowLimiter(std::size_t limit, Micros window);

    // Counts the event and returns nothing when it is allowed; otherwise counts nothing and
    // returns how long until the next event for this key would be allowed.
    std::optional<Micros> acquire(const std::string& key, Micros now);

private:
    void forgetIdleKeys(Micros now);

    const std::size_t limit_;
    const Micros window_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Micros>> events_;
    std::size_t callsSinceSweep_ = 0;
};

}  // namespace bpserver
