#pragma once

#include <string>
#include <string_view>

namespace bp {

// The machine's product name, else its vendor, else its architecture ("x86_64").
std::string deviceModel();

// The distribution's PRETTY_NAME and the kernel, e.g. "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0".
std::string operatingSystem();

// The two above from the texts they read, for tests.
std::string describeDevice(std::string_view productName, std::string_view vendor, std::string_view machine);
std::string describeOperatingSystem(std::string_view osRelease, std::string_view kernelName,
                                    std::string_view kernelRelease);

}  // namespace bp
