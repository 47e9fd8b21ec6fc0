/*
 * Converts a play-time total between "hh:mm:ss" text and whole seconds. Text that does not parse
 * counts as 0, and a negative total is written as zero.
 */
#include "game/online/PlayTime.h"

#include <charconv>
#include <cstdio>

namespace {

bool readNumber(std::string_view text, std::int64_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must fill its whole piece, so "5x" is refused instead of read as 5.
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::int64_t PlayTime::ParseSeconds(std::string_view text) {
    // Splitting stops at the second colon; a third would fall into the seconds piece and fail
    // there. "25:00:05" gives 25 * 3600 + 0 + 5 = 90005.
    auto first = text.find(':');
    auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) return 0;
    std::int64_t h = 0, m = 0, s = 0;
    if (!readNumber(text.substr(0, first), h) || !readNumber(text.substr(first + 1, second - first - 1), m) ||
        !readNumber(text.substr(second + 1), s) || m > 59 || s > 59 || h > INT32_MAX)
        return 0;
    return h * 3600 + m * 60 + s;
}

std::string PlayTime::Format(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}
