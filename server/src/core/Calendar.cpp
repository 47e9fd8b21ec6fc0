/*
 * Turns instants into day numbers in one installed time zone. LocalCalendar checks the zone's file
 * and puts the name into TZ; dayOf then relies on localtime_r and daysFromCivil. TZ belongs to the
 * whole process, so the calendar built last decides the days of any built before it.
 */
#include "core/Calendar.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bpserver {

// Howard Hinnant's days_from_civil.
std::int64_t daysFromCivil(int year, unsigned month, unsigned day) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is
    // 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

namespace {

std::filesystem::path zoneDirectory() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

bool plausibleZoneName(const std::string& name) {
    // An absolute name would replace the zone directory when joined to it, and ".." could climb
    // out of it.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                        c == '_' || c == '+' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool isInstalledZone(const std::string& name) {
    if (!plausibleZoneName(name)) return false;
    std::ifstream file(zoneDirectory() / name, std::ios::binary);
    char magic[4] = {};
    // Zone files begin with "TZif"; a folder such as "Asia" fails the read.
    return file.read(magic, 4) && std::string(magic, 4) == "TZif";
}

std::string zoneFromPath(const std::string& path) {
    const auto at = path.find("zoneinfo/");
    return at == std::string::npos ? std::string() : path.substr(at + 9);
}

}  // namespace

std::string LocalCalendar::machineZoneName() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        if (!name.empty() && name.front() == '/') name = zoneFromPath(name);
        // A TZ that names no zone file, such as a rule like "JST-9", falls through to the next
        // source.
        if (isInstalledZone(name)) return name;
    }
    if (std::ifstream file("/etc/timezone"); file) {
        std::string name;
        std::getline(file, name);
        if (isInstalledZone(name)) return name;
    }
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) {
        const std::string name = zoneFromPath(target.string());
        if (isInstalledZone(name)) return name;
    }
    return "UTC";
}

LocalCalendar::LocalCalendar(const std::string& zoneName) : zone_(zoneName) {
    if (!isInstalledZone(zone_)) {
        throw std::invalid_argument("unknown time zone \"" + zone_ + "\" (expected an IANA name such as Asia/Tokyo)");
    }
    ::setenv("TZ", (":" + zone_).c_str(), 1);
    ::tzset();
}

std::int64_t LocalCalendar::dayOf(Micros instant) const {
    Micros seconds = instant / kMicrosPerSecond;
    // Division rounds towards zero, so -1 microsecond would land in second 0 of 1970; it belongs
    // to second -1, in 1969.
    if (instant % kMicrosPerSecond < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    return daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

}  // namespace bpserver
