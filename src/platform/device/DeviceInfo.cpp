/*
 * Names the machine and its system from small text files and uname. Two functions gather the raw
 * texts and hand them to two pure functions, which trim them, pick what is filled in and build the
 * answer. A source that cannot be read arrives as an empty text and is passed over, so failure
 * needs no separate path.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace bp {
namespace {

// Without the cast, a signed char would make UTF-8 bytes above 0x7f negative, and they would be
// trimmed as blanks.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A path that cannot be opened yields an empty string, which the callers take as absent.
std::string fileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A value of os-release(5), read as the shell would: single quotes keep
// everything, elsewhere a backslash escapes the next character.
std::string unquoted(std::string_view value) {
    value = trimmed(value);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (quoted && value.front() == '\'') return std::string(value.substr(1, value.size() - 2));
    if (quoted) value = value.substr(1, value.size() - 2);
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash in last place has nothing to escape and is kept.
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        result += value[i];
    }
    return result;
}

std::string prettyName(std::string_view osRelease) {
    while (!osRelease.empty()) {
        const auto end = osRelease.find('\n');
        const std::string_view line = trimmed(osRelease.substr(0, end));
        osRelease = end == std::string_view::npos ? std::string_view() : osRelease.substr(end + 1);
        // 12 is the length of the key with its equals sign; the first such line wins.
        if (line.starts_with("PRETTY_NAME=")) return std::string(trimmed(unquoted(line.substr(12))));
    }
    return {};
}

}  // namespace

std::string describeDevice(std::string_view productName, std::string_view vendor, std::string_view machine) {
    for (const std::string_view candidate : {productName, vendor, machine}) {
        if (!trimmed(candidate).empty()) return std::string(trimmed(candidate));
    }
    return {};
}

std::string describeOperatingSystem(std::string_view osRelease, std::string_view kernelName,
                                    std::string_view kernelRelease) {
    std::string kernel(trimmed(kernelName));
    if (const auto release = trimmed(kernelRelease); !release.empty()) kernel += ' ' + std::string(release);
    const std::string name = prettyName(osRelease);
    return name.empty() ? kernel : name + " / " + kernel;
}

std::string deviceModel() {
    // Zeroed first, so the fields read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    return describeDevice(fileText("/sys/devices/virtual/dmi/id/product_name"),
                          fileText("/sys/devices/virtual/dmi/id/sys_vendor"), system.machine);
}

std::string operatingSystem() {
    std::string osRelease = fileText("/etc/os-release");
    if (osRelease.empty()) osRelease = fileText("/usr/lib/os-release");
    utsname system{};
    uname(&system);
    return describeOperatingSystem(osRelease, system.sysname, system.release);
}

}  // namespace bp
