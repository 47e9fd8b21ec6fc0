/*
 * Creates a uniquely named folder on construction and deletes it on destruction, so the object
 * must outlive every use of its paths.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "beatpurse-test-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable string.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
