// The real game binary: a first launch, then a second one.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "game/support/GameFixture.h"

namespace {

// Appends standard output in pieces of up to 4095 characters, so a longer line is joined again. If
// popen fails, the pipe is null, the loop never runs and the result is empty. The command's exit
// status is dropped when the pipe closes.
std::string run(const std::string& command) {
    std::array<char, 4096> buffer{};
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

std::map<std::string, std::string> settings(const std::filesystem::path& dir) {
    std::map<std::string, std::string> rows;
    std::istringstream lines(run(std::string(BEATPURSE_GAME_BIN) + " settings --data-dir '" + dir.string() + "'"));
    for (std::string line; std::getline(lines, line);) {
        auto tab = line.find('\t');
        // Only the first tab splits, so the value keeps its type: "Money\tint\t1000" becomes key
        // "Money" with "int\t1000". A line without a tab would become both key and value, because
        // npos + 1 is 0.
        rows[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return rows;
}

TEST(FirstLaunch, WritesTheInitialKeysAndALaterLaunchOnlyTheLastLogin) {
    TempFolder dir;
    const std::string game = std::string("LC_ALL=en_US.UTF-8 ") + BEATPURSE_GAME_BIN + " --headless --data-dir '" +
                             dir.path().string() + "' --seconds 2 2>/dev/null";
    ASSERT_EQ(std::system(game.c_str()), 0);
    auto first = settings(dir.path());
    EXPECT_EQ(first.size(), 15u);
    EXPECT_EQ(first["Init"], "int\t1");
    EXPECT_EQ(first["Language"], "int\t1");
    EXPECT_EQ(first["Money"], "int\t1000");
    EXPECT_EQ(first["BGM"], "float\t1");
    EXPECT_EQ(first["username"], "string\tこけし");

    // A second later, so the clock shows a new last login.
    ASSERT_EQ(std::system(("sleep 1.1; " + game).c_str()), 0);
    auto second = settings(dir.path());
    // The loop below visits only the first launch's keys, so this size check is what catches a key
    // added by the second.
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [key, value] : first) {
        if (key == "lastlogin") EXPECT_NE(second[key], value);
        else EXPECT_EQ(second[key], value) << key;
    }
}

}  // namespace
