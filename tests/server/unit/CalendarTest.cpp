// Local calendar days of instants.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Calendar.h"
#include "server/support/TestServer.h"

namespace bpserver {
namespace {

using bptest::utc;

TEST(Calendar, DaysFromCivilCountsFromTheEpoch) {
    EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(daysFromCivil(1969, 12, 31), -1);
    // 30 years of 365 days are 10950, plus 7 leap days, plus 31 for January and 29 for February
    // 2000.
    EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(daysFromCivil(2026, 3, 1) - daysFromCivil(2026, 2, 28), 1);
    EXPECT_EQ(daysFromCivil(2024, 3, 1) - daysFromCivil(2024, 2, 28), 2);
}

// Pairs of instants on either side of a local midnight. Tokyo's falls at 15:00 UTC. New York moves
// its clocks forward on 8 March 2026, so that day begins at 05:00 UTC and the next at 04:00.
// Kiritimati is 14 hours ahead, so 10:00 UTC is already the next day. Half a second before the
// epoch must round down to day -1, not towards zero to day 0.
TEST(Calendar, DayOfAnInstantFollowsTheZone) {
    struct Case {
        const char* zone;
        Micros instant;
        std::int64_t day;
    };
    const std::vector<Case> cases = {
        {"Asia/Tokyo", utc(2026, 3, 10, 14, 59, 59), daysFromCivil(2026, 3, 10)},
        {"Asia/Tokyo", utc(2026, 3, 10, 15, 0, 0), daysFromCivil(2026, 3, 11)},
        {"UTC", utc(2026, 3, 10, 23, 59, 59), daysFromCivil(2026, 3, 10)},
        {"UTC", utc(2026, 3, 11, 0, 0, 0), daysFromCivil(2026, 3, 11)},
        {"UTC", utc(1969, 12, 31, 23, 59, 59) + 500000, -1},
        {"America/New_York", utc(2026, 3, 8, 4, 59, 59), daysFromCivil(2026, 3, 7)},
        {"America/New_York", utc(2026, 3, 9, 3, 59, 59), daysFromCivil(2026, 3, 8)},
        {"America/New_York", utc(2026, 3, 9, 4, 0, 0), daysFromCivil(2026, 3, 9)},
        {"Pacific/Kiritimati", utc(2026, 3, 10, 10, 0, 0), daysFromCivil(2026, 3, 11)},
    };
    for (const Case& c : cases) {
        const LocalCalendar calendar(c.zone);
        EXPECT_EQ(calendar.dayOf(c.instant), c.day) << c.zone << " " << c.instant;
    }
}

TEST(Calendar, RefusesWhatIsNoInstalledZone) {
    // Paths, a name with a trailing space and a POSIX rule such as JST-9 are refused as well as
    // unknown names.
    for (const char* name : {"", "Mars/Olympus", "../etc/passwd", "/etc/localtime", "Asia/Tokyo ", "JST-9"}) {
        EXPECT_THROW(LocalCalendar{name}, std::invalid_argument) << name;
    }
    EXPECT_NO_THROW(LocalCalendar{LocalCalendar::machineZoneName()});
}

}  // namespace
}  // namespace bpserver
