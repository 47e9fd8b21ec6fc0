#pragma once
// The server's notion of "now", injectable so that tests can stand at any instant.
#include <cstdint>
#include <optional>
#include <string_view>

namespace bpserver {

// Microseconds since 1970-01-01 00:00:00 UTC.
using Micros = std::int64_t;
inline constexpr Micros kMicrosPerSecond = 1'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

class SystemClock : public Clock {
public:
    Micros now() const override;
};

// The system clock moved by a fixed amount: for tests that put several server processes at one
// instant, such as just before midnight.
class ShiftedClock final : public SystemClock {
public:
    explicit ShiftedClock(Micros shift) : shift_(shift) {}
    Micros now() const override { return SystemClock::now() + shift_; }

private:
    Micros shift_;
};

// "-3600", "86400.5": seconds, whole or with a fraction, with an optional sign.
std::optional<Micros> parseClockShift(std::string_view seconds);

}  // namespace bpserver
