#include "platform/store/SettingsBackup.h"

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace bp {
namespace {

namespace fs = std::filesystem;

std::string localTime(std::time_t when, const char* format) {
    std::tm parts{};
    localtime_r(&when, &parts);
    char text[32];
    // strftime returns the length written, or 0 when the text does not fit.
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

std::string modifiedAt(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? localTime(status.st_mtime, "%Y-%m-%d %H:%M:%S") : "an unknown time";
}

// Renames the file and its write-ahead log to a name no other file has.
fs::path moveAside(const fs::path& file) {
    const std::string stem = file.string() + ".damaged-" + localTime(std::time(nullptr), "%Y%m%d-%H%M%S");
    fs::path aside = stem;
    // A second damaged file within the same second gets the ending "-2", the next "-3".
    for (int n = 2; fs::exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    fs::rename(file, aside);
    // The log has to leave with its file, or SQLite could apply it to the restored copy.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path part = file.string() + suffix;
        if (fs::exists(part)) fs::rename(part, aside.string() + suffix);
    }
    return aside;
}

std::unique_ptr<SettingsStore> openClean(const fs::path& file) {
    auto store = std::make_unique<SettingsStore>(file);
    // Opening alone can miss damage, so the contents are read as well.
    store->verify();
    return store;
}

bool holdsProgress(const SettingsStore& store) { return !store.entries().empty() || !store.outgoing().empty(); }

// A copy that opens cleanly and holds progress; it is only read.
bool usableCopy(const fs::path& copy) {
    if (!fs::exists(copy)) return false;
    try {
        return holdsProgress(*openClean(copy));
    } catch (const std::exception& error) {
        Log::warning(std::string("settings store: the copy ") + copy.string() + " cannot be used: " + error.what());
        return false;
    }
}

std::optional<fs::path> newestUsableCopy(const fs::path& file) {
    for (const fs::path& copy : {backupOf(file), olderBackupOf(file)})
        if (usableCopy(copy)) return copy;
    return std::nullopt;
}

// Keeps the last copy as the older one and takes a new one. A failure (a full
// disk) leaves the copies as they were and only costs this run's copy.
void refreshCopies(const SettingsStore& store, const fs::path& file) {
    try {
        if (usableCopy(backupOf(file))) fs::rename(backupOf(file), olderBackupOf(file));
        store.backupTo(backupOf(file));
    } catch (const std::exception& error) {
        Log::warning(std::string("settings store: no copy of the save was taken this time: ") + error.what());
    }
}

// Zero bytes, with no write-ahead log holding its values either.
bool emptyFile(const fs::path& file) {
    auto sizeOf = [](const fs::path& path) {
        std::error_code missing;
        const auto size = fs::file_size(path, missing);
        return missing ? 0 : size;
    };
    return fs::is_regular_file(file) && sizeOf(file) == 0 && sizeOf(file.string() + "-wal") == 0;
}

std::string afresh(const fs::path& file) {
    return "To start afresh with a new save, move " + file.string() + " and its copies (" + backupOf(file).string() +
           ", " + olderBackupOf(file).string() + ") out of their folder and start the game again.";
}

// Puts the newest good copy in place of a save that is damaged or lost its progress.
OpenedSettings restore(const fs::path& file, const std::string& problem) {
    const auto copy = newestUsableCopy(file);
    if (!copy) throw std::runtime_error(problem + ". There is no copy of an earlier save to restore. " + afresh(file));
    const fs::path aside = moveAside(file);
    fs::copy_file(*copy, file);
    std::unique_ptr<SettingsStore> restored;
    try {
        restored = openClean(file);
    } catch (const std::exception& again) {
        throw std::runtime_error(problem + ". The save is kept as " + aside.string() + ", but its copy " +
                                 copy->string() + " cannot be opened in its place (" + again.what() + "). " +
                                 afresh(file));
    }
    const std::string repair = problem + ". The save is kept as " + aside.string() + "; the copy taken at " +
                               modifiedAt(*copy) + " (" + copy->string() + ") was restored in its place.";
    Log::warning(repair);
    return {std::move(restored), repair};
}

}  // namespace

fs::path backupOf(const fs::path& file) { return file.string() + ".backup"; }
fs::path olderBackupOf(const fs::path& file) { return file.string() + ".backup.1"; }

OpenedSettings openWithBackup(const fs::path& file) {
    // Checked before SQLite opens it, which would write its tables into the empty file.
    if (emptyFile(file) && newestUsableCopy(file))
        return restore(file,
                       "settings store " + file.string() + ": the save is an empty file, all its progress is gone");
    std::unique_ptr<SettingsStore> store;
    try {
        store = openClean(file);
    } catch (const SettingsStore::Damaged& damage) {
        return restore(file, damage.what());
    }
    if (holdsProgress(*store)) {
        refreshCopies(*store, file);
        return {std::move(store), {}};
    }
    // An empty save (a file cut to 0 bytes opens as an empty database) is a new
    // player only when no copy holds progress.
    if (!newestUsableCopy(file)) return {std::move(store), {}};
    store.reset();
    return restore(file, "settings store " + file.string() + ": the save holds no values, all its progress is gone");
}

}  // namespace bp
