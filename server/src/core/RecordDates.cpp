/*
 * Refuses records whose login times are too far ahead of the server's clock or out of order. The
 * limit is put into the records' own text form, so the comparisons are plain string comparisons
 * and rely on readPlayRecord having checked the format.
 */
#include "core/RecordDates.h"

#include <cstdio>
#include <ctime>

namespace bpserver {
namespace {

constexpr Micros kDay = 24 * 3600 * kMicrosPerSecond;

// "yyyy-MM-dd HH:mm:ss" in UTC: in this fixed-width form, text order is time order.
std::string utcText(Micros instant) {
    const std::time_t seconds = static_cast<std::time_t>(instant / kMicrosPerSecond);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace

std::optional<FieldError> checkRecordDates(const PlayRecord& record, Micros now) {
    const std::string latestPossible = utcText(now + kDay);
    if (record.firstLogin > latestPossible) return FieldError{"firstlogin", "more than a day in the future"};
    if (record.lastLogin > latestPossible) return FieldError{"lastlogin", "more than a day in the future"};
    // Equal times pass, as when the first launch is also the latest.
    if (record.lastLogin < record.firstLogin) return FieldError{"lastlogin", "before firstlogin"};
    return std::nullopt;
}

}  // namespace bpserver
