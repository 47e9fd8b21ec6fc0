/*
 * Supplies the time from a replaceable source, or from the steady clock when none is set, and lets
 * an event's timestamp stand in for it during delivery.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <optional>

namespace bp {
namespace {

std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}

// Being optional, it lets 0.0 count as a real timestamp.
std::optional<double>& deliveredAt() {
    static std::optional<double> t;
    return t;
}

}  // namespace

double MonotonicClock::now() {
    if (source()) return source()();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void MonotonicClock::useSource(std::function<double()> s) { source() = std::move(s); }

double EventTime::current() { return deliveredAt() ? *deliveredAt() : MonotonicClock::now(); }
void EventTime::set(double timestamp) { deliveredAt() = timestamp; }
void EventTime::clear() { deliveredAt().reset(); }

}  // namespace bp
