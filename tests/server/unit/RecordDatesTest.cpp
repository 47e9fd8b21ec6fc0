// The launch times of a record against the server's clock.
#include <gtest/gtest.h>

#include "core/Calendar.h"
#include "core/RecordDates.h"

namespace bpserver {
namespace {

TEST(RecordDates, TheLastLaunchIsNotBeforeTheFirstAndNeitherIsBeyondTomorrow) {
    // The fixed clock stands at 2026-03-10 03:00:00, so "tomorrow" ends 24 hours later, at
    // 2026-03-11 03:00:00, and not at a midnight.
    const Micros now = (daysFromCivil(2026, 3, 10) * 86400 + 3 * 3600) * kMicrosPerSecond;  // 03:00:00 UTC
    // The limits are inclusive: a launch exactly 24 hours ahead passes and one second more is
    // refused. A last launch one second before the first is blamed on lastlogin. When both times
    // lie beyond the limit, firstlogin is the field named.
    const struct {
        std::string first, last, refusedField;
    } cases[] = {
        {"2026-03-01 09:15:00", "2026-03-10 20:00:00", ""},
        {"2026-03-10 20:00:00", "2026-03-10 20:00:00", ""},
        {"0001-01-01 00:00:00", "2026-03-11 03:00:00", ""},
        {"2026-03-11 03:00:00", "2026-03-11 03:00:00", ""},
        {"2026-03-10 20:00:01", "2026-03-10 20:00:00", "lastlogin"},
        {"2026-03-01 00:00:00", "2025-12-31 23:59:59", "lastlogin"},
        {"2026-03-01 00:00:00", "2026-03-11 03:00:01", "lastlogin"},
        {"2026-03-11 03:00:01", "2026-03-12 00:00:00", "firstlogin"},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59", "firstlogin"},
    };
    for (const auto& c : cases) {
        PlayRecord record;
        record.firstLogin = c.first;
        record.lastLogin = c.last;
        const auto error = checkRecordDates(record, now);
        EXPECT_EQ(error ? error->field : "", c.refusedField) << c.first << " / " << c.last;
    }
}

}  // namespace
}  // namespace bpserver
