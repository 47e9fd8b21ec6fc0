#include "platform/audio/DeviceClock.h"

#include <algorithm>

namespace bp {

DeviceClock::DeviceClock(int sampleRate, double latencySeconds) : sampleRate_(sampleRate), latency_(latencySeconds) {}

void DeviceClock::addCallback(double monotonicTime, std::int64_t deviceFrame) {
    // When frame 0 would have been asked for, had this callback been on time.
    const double offset = monotonicTime - static_cast<double>(deviceFrame) / sampleRate_;
    if (count_ == kWindow) sum_ -= offsets_[next_];
    else ++count_;
    offsets_[next_] = offset;
    sum_ += offset;
    next_ = (next_ + 1) % kWindow;
    // Refresh the running sum now and then so rounding cannot pile up.
    if (next_ == 0) {
        sum_ = 0;
        for (std::size_t i = 0; i < count_; ++i) sum_ += offsets_[i];
    }
}

double DeviceClock::streamTimeAt(double monotonicTime) const {
    if (count_ == 0) return 0;
    return std::max(0.0, monotonicTime - latency_ - sum_ / static_cast<double>(count_));
}

}  // namespace bp
