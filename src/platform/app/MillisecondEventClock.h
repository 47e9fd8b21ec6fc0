#pragma once
// Puts another clock's whole-millisecond event times (SDL's ticks since it
// started, the X server's event times) on the monotonic clock. Each sample
// pairs a monotonic moment with that clock's count at or before it: counts
// are truncated and events arrive late, so the earliest origin seen is the
// closest, and the offset settles instead of jittering by a millisecond. A
// count that wraps at 32 bits is unwrapped against the last one seen.
#include <cstdint>
#include <limits>

namespace bp {

class MillisecondEventClock {
public:
    void sample(double monotonicNow, std::uint32_t count) {
        const double origin = monotonicNow - double(unwrap(count)) / 1000.0;
        if (origin < origin_) origin_ = origin;
        now_ = monotonicNow;
    }
    // The middle of the event's millisecond, never later than the last
    // sample: an event cannot come from the future.
    double toMonotonic(std::uint32_t count) {
        const double t = origin_ + (double(unwrap(count)) + 0.5) / 1000.0;
        return t < now_ ? t : now_;
    }

private:
    std::uint64_t unwrap(std::uint32_t count) {
        const auto low = static_cast<std::uint32_t>(last_);
        std::uint64_t full = (last_ & ~std::uint64_t(0xffffffff)) | count;
        if (count < low && low - count > 0x80000000u) full += 0x100000000ull;  // wrapped forwards
        else if (count > low && count - low > 0x80000000u && full >= 0x100000000ull)
            full -= 0x100000000ull;  // from before a wrap
        if (full > last_) last_ = full;
        return full;
    }

    double origin_ = std::numeric_limits<double>::infinity();
    double now_ = 0;
    std::uint64_t last_ = 0;
};

}  // namespace bp
