#pragma once
// Puts SDL's event timestamps (whole milliseconds since SDL started) on the
// monotonic clock. Each sample pairs the monotonic time with SDL's tick
// count; since the count is truncated, the earliest origin seen is the
// closest, so the offset settles instead of jittering by a millisecond.
#include <cstdint>
#include <limits>

namespace bp {

class SdlEventClock {
public:
    void sample(double monotonicNow, std::uint64_t sdlTicks) {
        const double origin = monotonicNow - double(sdlTicks) / 1000.0;
        if (origin < origin_) origin_ = origin;
        now_ = monotonicNow;
    }
    // Never later than the last sample: an event cannot come from the future.
    double toMonotonic(std::uint32_t eventTicks) const {
        const double t = origin_ + double(eventTicks) / 1000.0;
        return t < now_ ? t : now_;
    }

private:
    double origin_ = std::numeric_limits<double>::infinity();
    double now_ = 0;
};

}  // namespace bp
