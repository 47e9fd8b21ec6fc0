#pragma once
// Where the committed assets are, and reading one of their JSON documents.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace content_test {

inline const std::filesystem::path kAssets = std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets";

// Throws when the file is missing or is not JSON.
inline nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("missing " + file.string());
    return nlohmann::json::parse(in);
}

}  // namespace content_test
