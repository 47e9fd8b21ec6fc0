#pragma once
// Monotonic seconds for timestamps of input events and of the audio device.
// Headless runs replace the source with the engine's virtual time, so a run
// is the same however fast the machine is.
#include <functional>

namespace bp {

class MonotonicClock {
public:
    static double now();
    static void useSource(std::function<double()> source);  // empty: the real clock
};

// The timestamp of the input event being delivered, or now outside delivery.
class EventTime {
public:
    static double current();

private:
    friend class EventTimeScope;
    static void set(double timestamp);
    static void clear();
};

// Marks the delivery of one input event.
class EventTimeScope {
public:
    explicit EventTimeScope(double timestamp) { EventTime::set(timestamp); }
    ~EventTimeScope() { EventTime::clear(); }
    EventTimeScope(const EventTimeScope&) = delete;
    EventTimeScope& operator=(const EventTimeScope&) = delete;
};

}  // namespace bp
