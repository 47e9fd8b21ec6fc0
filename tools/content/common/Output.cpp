#include "common/Output.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace content {

std::filesystem::path Output::prepare(const std::string& resourcePath) const {
    auto path = root_ / resourcePath;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void Output::write(const std::string& resourcePath, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(prepare(resourcePath), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + resourcePath);
}

void Output::write(const std::string& resourcePath, const std::string& text) const {
    write(resourcePath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void Output::writeManifest() const {
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
        if (!entry.is_regular_file()) continue;
        auto rel = std::filesystem::relative(entry.path(), root_).generic_string();
        if (rel != "manifest.json") files.emplace_back(rel, entry.file_size());
    }
    std::sort(files.begin(), files.end());
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [path, bytes] : files) list.push_back({{"path", path}, {"bytes", bytes}});
    std::ofstream(root_ / "manifest.json") << nlohmann::json{{"files", list}}.dump(1) << '\n';
}

}  // namespace content
