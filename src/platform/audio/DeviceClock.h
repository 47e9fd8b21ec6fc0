#pragma once
// Which output frame is being heard at a given monotonic instant. Each
// device callback tells when a buffer was asked for and which frame it
// begins with. Those moments jitter, so the clock fits them: the rate of
// the device's sample clock over a long stretch of callbacks (nominal until
// there are enough), the offset over the recent ones; the device's output
// latency is added on top.
#include <array>
#include <cstddef>
#include <cstdint>

namespace bp {

class DeviceClock {
public:
    static constexpr std::size_t kRateWindow = 1024;
    static constexpr std::size_t kRateMinimum = 256;
    static constexpr std::size_t kOffsetWindow = 32;

    DeviceClock(int sampleRate, double latencySeconds);

    void addCallback(double monotonicTime, std::int64_t deviceFrame);
    void setLatency(double seconds) { latency_ = seconds; }

    // Output position being heard at that instant, in seconds of the stream.
    double streamTimeAt(double monotonicTime) const;

private:
    struct Point {
        double time;
        double frame;
    };
    const Point& recent(std::size_t back) const { return points_[(next_ + kRateWindow - 1 - back) % kRateWindow]; }
    void refit();

    int sampleRate_;
    double latency_;
    std::array<Point, kRateWindow> points_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    double secondsPerFrame_;
    double offset_ = 0;  // fitted time at which the latest callback's frame was asked for
};

}  // namespace bp
