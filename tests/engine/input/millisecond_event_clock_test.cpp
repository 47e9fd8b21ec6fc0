// Whole-millisecond event times of another clock on the monotonic clock.
#include <gtest/gtest.h>

#include "platform/app/MillisecondEventClock.h"

namespace inputtest {
namespace {

// The other clock started at monotonic 100.0004 s; its count is truncated.
constexpr double kStart = 100.0004;
std::uint32_t ticksAt(double monotonic) { return std::uint32_t((monotonic - kStart) * 1000.0); }

TEST(MillisecondEventClock, SettlesOnTheOriginAcrossSamples) {
    bp::MillisecondEventClock clock;
    double first = 0;
    for (double now : {100.5009, 100.5171, 100.5335, 100.5502, 100.5668}) {
        clock.sample(now, ticksAt(now));
        if (first == 0) first = clock.toMonotonic(400);
    }
    // An event of count 400 happened during that millisecond: its middle is the best guess.
    // The first sample alone is up to a millisecond late; later ones bring it back.
    EXPECT_NEAR(first, kStart + 0.4005, 1e-3);
    EXPECT_NEAR(clock.toMonotonic(400), kStart + 0.4005, 2e-4);
    // Events keep their order and spacing inside a frame.
    EXPECT_NEAR(clock.toMonotonic(530) - clock.toMonotonic(521), 0.009, 1e-9);
}

TEST(MillisecondEventClock, AnEventIsNeverStampedAfterTheLastSample) {
    bp::MillisecondEventClock clock;
    clock.sample(100.5, ticksAt(100.5));
    EXPECT_DOUBLE_EQ(clock.toMonotonic(999999), 100.5);
}

TEST(MillisecondEventClock, ACountThatWrapsAt32BitsRunsOn) {
    // An X server's event times wrap every 49.7 days.
    bp::MillisecondEventClock clock;
    const std::uint32_t beforeWrap = 0xffffff00u;
    clock.sample(50.0, beforeWrap);
    const double late = clock.toMonotonic(beforeWrap - 10);  // an event from just before
    clock.sample(50.5, beforeWrap + 500);                    // 244 ms after the wrap
    EXPECT_NEAR(clock.toMonotonic(beforeWrap + 400), 50.4005, 1e-9);
    EXPECT_NEAR(clock.toMonotonic(beforeWrap - 10), late, 1e-9) << "an event from before the wrap stays before it";
}

}  // namespace
}  // namespace inputtest
