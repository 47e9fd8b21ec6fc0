#pragma once
// A fresh folder under the system's temporary folder, removed with its contents.
#include <filesystem>

namespace bptest {

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace bptest
