#pragma once
// Which output frame is being heard at a given monotonic instant. Each
// device callback tells when a buffer was asked for and which frame it
// begins with; those moments jitter, so the offset between the monotonic
// clock and the stream is averaged over the recent callbacks, and the
// device's output latency is added on top.
#include <array>
#include <cstddef>
#include <cstdint>

namespace bp {

class DeviceClock {
public:
    static constexpr std::size_t kWindow = 64;

    DeviceClock(int sampleRate, double latencySeconds);

    void addCallback(double monotonicTime, std::int64_t deviceFrame);
    bool hasCallbacks() const { return count_ > 0; }

    // Output position being heard at that instant, in seconds of the stream.
    double streamTimeAt(double monotonicTime) const;

private:
    int sampleRate_;
    double latency_;
    std::array<double, kWindow> offsets_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    double sum_ = 0;
};

}  // namespace bp
