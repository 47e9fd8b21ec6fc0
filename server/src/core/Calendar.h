#pragma once
// Calendar days in the configured time zone. The zone becomes the process's
// local zone (TZ), so one process serves one zone.
#include <cstdint>
#include <string>

#include "core/Clock.h"

namespace bpserver {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int year, unsigned month, unsigned day);

class LocalCalendar {
public:
    // Throws std::invalid_argument for a name that is no installed IANA zone.
    explicit LocalCalendar(const std::string& zoneName);

    // The IANA name of the machine's own zone (TZ, /etc/timezone, /etc/localtime), or "UTC".
    static std::string machineZoneName();

    const std::string& zoneName() const { return zone_; }
    // The local calendar day (days since 1970-01-01) on which the instant falls.
    std::int64_t dayOf(Micros instant) const;

private:
    std::string zone_;
};

}  // namespace bpserver
