#pragma once
// The launch times a record carries, held against the server's clock.
#include <optional>

#include "core/Clock.h"
#include "core/PlayRecord.h"

namespace bpserver {

// The latest launch is not before the first, and neither lies more than a day past `now` (a device's
// local time runs at most 14 hours ahead of UTC). The times are read as well formed already.
std::optional<FieldError> checkRecordDates(const PlayRecord& record, Micros now);

}  // namespace bpserver
