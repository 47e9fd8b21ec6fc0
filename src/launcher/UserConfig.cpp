/*
 * Reads the config line by line and gathers problems instead of stopping, so one bad line does not
 * lose the rest. A later server line replaces an earlier one.
 */
#include "launcher/UserConfig.h"

#include <fstream>

namespace launcher {
namespace {

// Carriage returns count as blanks, so files with Windows line ends read the same. Past the check
// for blank text, the second search is bound to find a character.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

UserConfig ReadUserConfig(const std::filesystem::path& file) {
    UserConfig config;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        const auto equals = text.find('=');
        const std::string key = equals == std::string::npos ? text : trimmed(text.substr(0, equals));
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        if (equals == std::string::npos) {
            config.problems.push_back(where + "expected key = value");
        } else if (key == "server") {
            // The split was at the first equals sign, so the value may hold more of them.
            config.server = trimmed(text.substr(equals + 1));
        } else {
            config.problems.push_back(where + "unknown key " + key);
        }
    }
    return config;
}

}  // namespace launcher
