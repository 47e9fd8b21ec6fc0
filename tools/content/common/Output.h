#pragma once
// Where the generator writes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // Writes bytes at a resource path such as "SE/pushButton.ogg", creating
    // folders as needed. Safe to call from several threads for distinct paths.
    void write(const std::string& resourcePath, const std::vector<std::uint8_t>& bytes) const;
    void write(const std::string& resourcePath, const std::string& text) const;

    // Path on disk for a resource, with its folder created; for writers that
    // need a file name (cairo's PNG writer).
    std::filesystem::path prepare(const std::string& resourcePath) const;

private:
    std::filesystem::path root_;
};

}  // namespace content
