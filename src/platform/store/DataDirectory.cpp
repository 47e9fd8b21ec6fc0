/*
 * Finds the folders for the user's data and settings from the XDG variables, then HOME, then the
 * password database. It only builds paths and creates no folder.
 */
#include "platform/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace bp {
namespace {

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty both come out as an empty path, which callers treat alike.
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path passwordHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, so a starting size is chosen; ERANGE then doubles
    // it until the entry fits.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
        throw std::runtime_error("no home folder for the data directory");
    }
    // The string lies in the local buffer; the returned path takes its own copy.
    return found->pw_dir;
}

// $VARIABLE/beatpurse, or HOME/FALLBACK/beatpurse; relative XDG paths are to be ignored.
std::filesystem::path xdgDirectory(const char* variable, const std::filesystem::path& fallback) {
    // An empty path is not absolute, so an unset variable falls through to the home folder as a
    // relative one does.
    if (const auto xdg = environmentPath(variable); xdg.is_absolute()) return xdg / "beatpurse";
    auto home = environmentPath("HOME");
    if (home.empty()) home = passwordHome();
    return home / fallback / "beatpurse";
}

}  // namespace

std::filesystem::path defaultDataDirectory() {
    return xdgDirectory("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path defaultConfigDirectory() { return xdgDirectory("XDG_CONFIG_HOME", ".config"); }

}  // namespace bp
