/*
 * Reads the system clock in microseconds and parses the shift that tests apply to it.
 */
#include "core/Clock.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace bpserver {

Micros SystemClock::now() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<Micros> parseClockShift(std::string_view seconds) {
    // from_chars accepts a minus sign but no plus, so the plus is dropped first.
    if (!seconds.empty() && seconds.front() == '+') seconds.remove_prefix(1);
    double value = 0;
    const auto [end, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value, std::chars_format::fixed);
    // A few centuries either way at most.
    if (seconds.empty() || error != std::errc() || end != seconds.data() + seconds.size() || std::abs(value) > 1e10) {
        return std::nullopt;
    }
    // Rounded to the nearest microsecond: "86400.5" becomes 86400500000.
    return static_cast<Micros>(std::llround(value * 1e6));
}

}  // namespace bpserver
