/*
 * Turns jittery callback times into a steady mapping from monotonic time to seconds of the stream.
 * Each callback overwrites the oldest point of a ring and refits rate and offset at once, so a
 * query only extrapolates from the latest point.
 */
#include "platform/audio/DeviceClock.h"

#include <algorithm>

namespace bp {

DeviceClock::DeviceClock(int sampleRate, double latencySeconds)
    : sampleRate_(sampleRate), latency_(latencySeconds), secondsPerFrame_(1.0 / sampleRate) {}

void DeviceClock::addCallback(double monotonicTime, std::int64_t deviceFrame) {
    points_[next_] = {monotonicTime, static_cast<double>(deviceFrame)};
    // Advance before refitting, because recent(0) is the slot just behind next_.
    next_ = (next_ + 1) % kRateWindow;
    count_ = std::min(count_ + 1, kRateWindow);
    refit();
}

void DeviceClock::refit() {
    // Relative to the latest callback, so that large times lose no precision.
    const Point& latest = recent(0);
    if (count_ >= kRateMinimum) {
        double meanTime = 0, meanFrame = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            meanTime += recent(i).time - latest.time;
            meanFrame += recent(i).frame - latest.frame;
        }
        meanTime /= static_cast<double>(count_);
        meanFrame /= static_cast<double>(count_);
        double covariance = 0, variance = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            const double dt = recent(i).time - latest.time - meanTime;
            const double df = recent(i).frame - latest.frame - meanFrame;
            covariance += dt * df;
            variance += df * df;
        }
        // Least-squares slope of time over frame. Without any spread in the frames there is no
        // slope, and the previous rate stays.
        if (variance > 0) secondsPerFrame_ = covariance / variance;
    }
    const std::size_t n = std::min(count_, kOffsetWindow);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += (recent(i).time - latest.time) - (recent(i).frame - latest.frame) * secondsPerFrame_;
    offset_ = latest.time + sum / static_cast<double>(n);
}

double DeviceClock::streamTimeAt(double monotonicTime) const {
    if (count_ == 0) return 0;
    // At 48000 Hz with latency 0.02, offset 10.0 and latest frame 96000, the instant 10.01 gives
    // 96000 - 480 = 95520, which is 1.99 s.
    const double frame = recent(0).frame + (monotonicTime - latency_ - offset_) / secondsPerFrame_;
    return std::max(0.0, frame / sampleRate_);
}

}  // namespace bp
