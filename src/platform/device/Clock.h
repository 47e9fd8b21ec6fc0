#pragma once

#include <ctime>
#include <string>

namespace bp {

std::tm localTime();  // now, in the local time zone

// "yyyy-MM-dd HH:mm:ss" on a 24-hour clock, in the local time zone.
std::string localDateTime();
std::string formatLocalDateTime(std::time_t time);

}  // namespace bp
