// The player's config file and where its server address stands among the others:
// --server, then BEATPURSE_SERVER, then the config file, then the built-in address.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "game/online/GameServer.h"
#include "launcher/UserConfig.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace launchertest {
namespace {

using launcher::ReadUserConfig;

// The config tests read a file through ReadUserConfig and check both the server address and the
// list of problems, which stays empty for a missing file. The text for a test is written to a
// temporary folder that lives only until the read returns. The last test involves no file: it
// hands GameServer a command-line and a configured address, sets the environment variable, and
// compares the address that wins. Both addresses are static state, so that test clears them at its
// end.
launcher::UserConfig ReadText(const std::string& text) {
    TempFolder folder;
    std::ofstream(folder / "config") << text;
    return ReadUserConfig(folder / "config");
}

TEST(UserConfig, ReadsTheServerAndSkipsCommentsAndBlankLines) {
    // The server line has blanks before the key, around the equals sign and after the value, then
    // a carriage return; none of them may end up in the address.
    const auto config = ReadText("# my ranking\n\n  server =  http://ranking.example:8077/ \r\n");
    EXPECT_EQ(config.server, "http://ranking.example:8077/");
    EXPECT_TRUE(config.problems.empty());
}

TEST(UserConfig, AMissingFileIsAnEmptyConfig) {
    const auto config = ReadUserConfig("/nonexistent/beatpurse/config");
    EXPECT_EQ(config.server, "");
    EXPECT_TRUE(config.problems.empty());
}

TEST(UserConfig, NamesTheLinesItDoesNotUnderstandAndKeepsTheRest) {
    const auto config = ReadText("servr = http://a\nserver http://b\nserver = http://c\n");
    EXPECT_EQ(config.server, "http://c");
    // Fatal on a mismatch, because the next lines index both problems.
    ASSERT_EQ(config.problems.size(), 2u);
    // Line numbers count from 1. The text is searched for and not compared whole, since more may
    // stand before and after it.
    EXPECT_NE(config.problems[0].find(":1: unknown key servr"), std::string::npos) << config.problems[0];
    EXPECT_NE(config.problems[1].find(":2: expected key = value"), std::string::npos) << config.problems[1];
}

TEST(GameServerAddress, CommandLineThenEnvironmentThenConfigFileThenBuiltIn) {
    struct Case {
        const char* commandLine;
        std::optional<std::string> environment;
        const char* configured;
        std::string expected;
    };
    const std::string builtIn(GameServer::DefaultAddress());
    // Each row takes away the strongest source left. An environment variable that is set but empty
    // counts like an unset one, so the fourth row still yields the configured address.
    const Case cases[] = {
        {"http://cli", "http://env", "http://file", "http://cli"},
        {"", "http://env", "http://file", "http://env"},
        {"", std::nullopt, "http://file", "http://file"},
        {"", "", "http://file", "http://file"},
        {"", std::nullopt, "", builtIn},
    };
    for (const auto& c : cases) {
        const ScopedEnv environment("BEATPURSE_SERVER", c.environment);
        GameServer::SetBaseAddress(c.commandLine);
        GameServer::SetConfiguredAddress(c.configured);
        EXPECT_EQ(GameServer::BaseAddress(), c.expected) << c.commandLine << " " << c.environment.value_or("(unset)");
    }
    GameServer::SetBaseAddress({});
    GameServer::SetConfiguredAddress({});
}

}  // namespace
}  // namespace launchertest
