#pragma once
// A failure that can come thousands of times a second: the first is logged at once, the
// ones after it are counted and logged as one line per interval, and the count still
// unlogged is written when the failures stop.
#include <atomic>
#include <mutex>
#include <string>

#include "core/Clock.h"
#include "http/Log.h"

namespace bpserver {

class BurstLog {
public:
    BurstLog(Log& log, std::string what, Micros interval) : log_(log), what_(std::move(what)), interval_(interval) {}

    void failed(Micros now, const std::string& reason);
    // Nothing when nothing failed since the last call.
    void recovered();

private:
    Log& log_;
    const std::string what_;
    const Micros interval_;
    std::mutex mutex_;
    std::atomic<bool> failing_ = false;
    Micros lastLine_ = 0;
    long unlogged_ = 0;
    std::string latestReason_;
};

}  // namespace bpserver
