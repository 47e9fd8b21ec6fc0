#pragma once
// The last word of a windowed game that has to stop: a message box the
// player closes, since a window that just vanishes tells them nothing.
#include <string>

namespace bp {

// Blocks until the box is closed; false when no box could be shown.
bool ShowFatalMessage(const std::string& title, const std::string& message);

}  // namespace bp
