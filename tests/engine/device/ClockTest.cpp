/*
 * Checks that a time is written out in the zone named by TZ at the moment of the call, and that
 * the current time is read in that same zone. Each test puts TZ in place through ScopedEnv before
 * calling, so the results do not depend on the machine's own zone.
 */
#include "platform/device/Clock.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Clock, FormatsInTheLocalZoneOnA24HourClock) {
    struct Case {
        const char* zone;
        std::time_t time;
        const char* expected;
    };
    // In a POSIX TZ string the sign is reversed: JST-9 is nine hours ahead of UTC, so 22:13:20
    // becomes 07:13:20 the next day. The CET rows cover summer, two hours ahead, and winter, one
    // hour ahead.
    const Case cases[] = {
        {"UTC0", 0, "1970-01-01 00:00:00"},
        {"UTC0", 1700000000, "2023-11-14 22:13:20"},
        {"JST-9", 1700000000, "2023-11-15 07:13:20"},
        {"EST5", 1700000000, "2023-11-14 17:13:20"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1688212800, "2023-07-01 14:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1704067199, "2024-01-01 00:59:59"},
        {"UTC0", 951782400, "2000-02-29 00:00:00"},
    };
    for (const auto& c : cases) {
        const ScopedEnv zone("TZ", c.zone);
        EXPECT_EQ(bp::formatLocalDateTime(c.time), c.expected) << c.zone << " " << c.time;
    }
}

TEST(Clock, NowIsReadInTheLocalZone) {
    const ScopedEnv zone("TZ", "JST-9");
    const std::time_t before = std::time(nullptr);
    const std::string now = bp::localDateTime();
    const std::tm local = bp::localTime();
    const std::time_t after = std::time(nullptr);

    // The second may change between the calls, so a match with either end is accepted.
    EXPECT_TRUE(now == bp::formatLocalDateTime(before) || now == bp::formatLocalDateTime(after)) << now;
    // mktime may rewrite its argument, and local is const.
    std::tm copy = local;
    const std::time_t asLocal = std::mktime(&copy);
    EXPECT_GE(asLocal, before);
    EXPECT_LE(asLocal, after);
}

}  // namespace
