#pragma once

#include <string>
#include <string_view>

namespace bp {

// An http or https address with a host and without spaces or control characters.
bool isOpenableUrl(std::string_view url);

// Hands an openable address to xdg-open, without a shell and without waiting
// for the browser. False when the address is refused or xdg-open cannot start.
bool openUrl(const std::string& url);

}  // namespace bp
