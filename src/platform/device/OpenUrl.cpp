/*
 * Checks an address and then starts a separate program on it, passing it as a single argument. The
 * check comes first, so nothing is spawned for a refused address; once the spawn succeeds, a
 * detached thread owns the wait for the child.
 */
#include "platform/device/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <thread>

extern char** environ;

namespace bp {
namespace {

// Only text is folded to lower case, so prefix must already be lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

std::string_view afterScheme(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme)) return url.substr(scheme.size());
    }
    return {};
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    const std::string_view rest = afterScheme(url);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
}

bool openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) return false;
    // Reaped on the side, so the caller does not wait for the browser and no zombie stays.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace bp
