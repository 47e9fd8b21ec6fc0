/*
 * Both writes end in the byte version, which asks prepare for the disk path, replaces the whole
 * file and throws once the stream has failed.
 */
#include "common/Output.h"

#include <fstream>
#include <stdexcept>

namespace content {

std::filesystem::path Output::prepare(const std::string& resourcePath) const {
    // An absolute resource path would replace root_ here, so callers must pass relative ones.
    auto path = root_ / resourcePath;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void Output::write(const std::string& resourcePath, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(prepare(resourcePath), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also ends up here.
    if (!out) throw std::runtime_error("cannot write " + resourcePath);
}

void Output::write(const std::string& resourcePath, const std::string& text) const {
    write(resourcePath, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace content
