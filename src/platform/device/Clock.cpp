/*
 * Turns a time into local calendar fields and then into text, with one path for the current time
 * and for a given one.
 */
#include "platform/device/Clock.h"

#include <array>

namespace bp {
namespace {

std::tm toLocal(std::time_t time) {
    tzset();  // follow a change of the zone while running
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::string format(const std::tm& time) {
    // A four-digit year makes 19 characters, well within the buffer.
    std::array<char, 64> buffer{};
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), "%Y-%m-%d %H:%M:%S", &time);
    return std::string(buffer.data(), length);
}

}  // namespace

std::tm localTime() { return toLocal(std::time(nullptr)); }

std::string localDateTime() { return format(localTime()); }

std::string formatLocalDateTime(std::time_t time) { return format(toLocal(time)); }

}  // namespace bp
