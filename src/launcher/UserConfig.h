#pragma once
// The player's own config file ($XDG_CONFIG_HOME/beatpurse/config): lines of
// "key = value"; blank lines and lines starting with # are skipped. Its one key:
//   server = http://ranking.example:8077   the game server (overridden by --server)
#include <filesystem>
#include <string>
#include <vector>

namespace launcher {

struct UserConfig {
    std::string server;                 // empty: not set
    std::vector<std::string> problems;  // lines not understood, for the log
};

// A missing file is an empty config.
UserConfig ReadUserConfig(const std::filesystem::path& file);

}  // namespace launcher
