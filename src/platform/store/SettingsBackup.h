#pragma once
// Opens the settings store so that a damaged or emptied file is never a dead
// end. After each clean opening of a save that holds progress, a copy of it is
// kept beside it (FILE.backup), and the copy before that (FILE.backup.1); a
// save without progress never replaces them, and taking the copy is
// best-effort (a full disk only costs the copy). A file that SQLite finds
// damaged, or a save that lost all its values while a copy holds some, is
// moved aside, never deleted (FILE.damaged-yyyymmdd-hhmmss, with its
// write-ahead log), and the newest good copy is put in its place. Each step is
// told in the log, which also reaches the console.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/SettingsStore.h"

namespace bp {

std::filesystem::path backupOf(const std::filesystem::path& file);
std::filesystem::path olderBackupOf(const std::filesystem::path& file);

struct OpenedSettings {
    std::unique_ptr<SettingsStore> store;
    // What was done to reach a usable save, for the player; empty when nothing was.
    std::string repair;
};

// Throws std::runtime_error, naming the file and the way on, when the store
// cannot be opened and no copy helps.
OpenedSettings openWithBackup(const std::filesystem::path& file);

}  // namespace bp
