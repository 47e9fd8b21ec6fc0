#pragma once
// One PNG that shows every picture with its path under it, for review.
#include <filesystem>
#include <string>
#include <vector>

namespace content::art {

void writeContactSheet(const std::filesystem::path& root, const std::vector<std::string>& resourcePaths,
                       const std::filesystem::path& sheet);

}  // namespace content::art
