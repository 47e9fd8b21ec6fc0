/*
 * Checks which folders hold the data and the configuration: the XDG variable if it is an absolute
 * path, otherwise a fixed place under HOME, and for the data folder the home from the password
 * database when HOME gives none. The variables change from case to case within one process, so the
 * answer has to follow the environment at each call.
 */
#include "platform/store/DataDirectory.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

// The expected value for cases without a usable HOME. The entry lives in storage owned by the C
// library, so the path is returned as a string of its own.
std::string passwordHome() {
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr ? entry->pw_dir : "";
}

TEST(DataDirectory, FollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    };
    // An empty or relative XDG value counts as unset, as the XDG rules ask, and an empty HOME
    // counts as none.
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/beatpurse"},
        {std::nullopt, "/home/player", "/home/player/.local/share/beatpurse"},
        {"", "/home/player", "/home/player/.local/share/beatpurse"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/beatpurse"},
        {std::nullopt, std::nullopt, passwordHome() + "/.local/share/beatpurse"},
        {std::nullopt, "", passwordHome() + "/.local/share/beatpurse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME=" + c.xdg.value_or("(unset)") + " HOME=" + c.home.value_or("(unset)"));
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(bp::defaultDataDirectory(), std::filesystem::path(c.expected));
    }
}

TEST(DataDirectory, ConfigFollowsXdgConfigHomeThenHome) {
    // HOME stays the same for all cases; only the XDG variable changes on each pass.
    const ScopedEnv home("HOME", "/home/player");
    for (const auto& [xdg, expected] :
         {std::pair<std::optional<std::string>, std::string>{"/etc/xdg-player", "/etc/xdg-player/beatpurse"},
          {std::nullopt, "/home/player/.config/beatpurse"},
          {"relative", "/home/player/.config/beatpurse"}}) {
        const ScopedEnv config("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(bp::defaultConfigDirectory(), std::filesystem::path(expected)) << xdg.value_or("(unset)");
    }
}

}  // namespace
