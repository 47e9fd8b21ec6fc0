// SDL's millisecond event stamps on the monotonic clock.
#include <gtest/gtest.h>

#include "platform/app/SdlEventClock.h"

namespace inputtest {
namespace {

// SDL started at monotonic 100.0004 s; its tick count is truncated.
constexpr double kStart = 100.0004;
std::uint64_t ticksAt(double monotonic) { return std::uint64_t((monotonic - kStart) * 1000.0); }

TEST(SdlEventClock, SettlesOnTheOriginAcrossSamples) {
    bp::SdlEventClock clock;
    double first = 0;
    for (double now : {100.5009, 100.5171, 100.5335, 100.5502, 100.5668}) {
        clock.sample(now, ticksAt(now));
        if (first == 0) first = clock.toMonotonic(400);
    }
    // The first sample alone is up to a millisecond late; later ones bring it back.
    EXPECT_NEAR(first, kStart + 0.400, 1e-3);
    EXPECT_NEAR(clock.toMonotonic(400), kStart + 0.400, 2e-4);
    // Events keep their order and spacing inside a frame.
    EXPECT_NEAR(clock.toMonotonic(530) - clock.toMonotonic(521), 0.009, 1e-9);
}

TEST(SdlEventClock, AnEventIsNeverStampedAfterTheLastSample) {
    bp::SdlEventClock clock;
    clock.sample(100.5, ticksAt(100.5));
    EXPECT_DOUBLE_EQ(clock.toMonotonic(999999), 100.5);
}

}  // namespace
}  // namespace inputtest
