#pragma once
// The whole content of a file, empty when it cannot be read.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
