#pragma once
// The server's notion of "now", injectable so that tests can stand at any instant.
#include <cstdint>

namespace bpserver {

// Microseconds since 1970-01-01 00:00:00 UTC.
using Micros = std::int64_t;
inline constexpr Micros kMicrosPerSecond = 1'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

class SystemClock final : public Clock {
public:
    Micros now() const override;
};

}  // namespace bpserver
