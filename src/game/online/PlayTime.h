#pragma once
// The stored total play time "hh:mm:ss". Hours take as many digits as they
// need, so the total keeps counting past a day ("25:00:05").
#include <cstdint>
#include <string>
#include <string_view>

class PlayTime {
public:
    static constexpr std::string_view Zero = "00:00:00";

    // Whole seconds of a total; 0 for text that is not such a total.
    static std::int64_t ParseSeconds(std::string_view text);
    static std::string Format(std::int64_t seconds);
};
