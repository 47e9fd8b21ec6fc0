#pragma once
// Collects files from several threads; they are written in one go at the end.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "common/Output.h"

namespace content {

class AssetSink {
public:
    void add(std::string path, std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(lock_);
        files_[std::move(path)] = std::move(bytes);
    }
    void add(std::string path, const std::string& text) {
        add(std::move(path), std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    void writeTo(const Output& out) const {
        for (const auto& [path, bytes] : files_) out.write(path, bytes);
    }

private:
    std::mutex lock_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

}  // namespace content
