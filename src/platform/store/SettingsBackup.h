#pragma once
// Opens the settings store so that a damaged file is never a dead end. After
// each clean opening a copy of the file is kept beside it (FILE.backup). A
// file that SQLite finds damaged is moved aside, never deleted
// (FILE.damaged-yyyymmdd-hhmmss, with its write-ahead log), and the copy is
// put in its place. Each step is told in the log, which also reaches the
// console.
#include <filesystem>
#include <memory>

#include "platform/store/SettingsStore.h"

namespace bp {

std::filesystem::path backupOf(const std::filesystem::path& file);

// Throws std::runtime_error, naming the file and the way on, when the store
// cannot be opened and no copy helps.
std::unique_ptr<SettingsStore> openWithBackup(const std::filesystem::path& file);

}  // namespace bp
