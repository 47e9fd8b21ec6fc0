#pragma once

#include <filesystem>

namespace bp {

// The folder of the user's data: $XDG_DATA_HOME/beatpurse when that is an
// absolute path, otherwise ~/.local/share/beatpurse. Home is $HOME, or the
// password database's entry when HOME is unset or empty. Throws
// std::runtime_error when no home folder can be found.
std::filesystem::path defaultDataDirectory();

// The folder of the user's settings by hand: $XDG_CONFIG_HOME/beatpurse when that is an
// absolute path, otherwise ~/.config/beatpurse; home as above.
std::filesystem::path defaultConfigDirectory();

}  // namespace bp
