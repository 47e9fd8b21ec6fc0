/*
 * Opens the settings store and recovers from damage by putting the last good copy in its place. A
 * store that opens and verifies is copied at once; one that reports Damaged is moved aside,
 * replaced by the copy and verified again. Errors of other kinds pass through without a restore.
 */
#include "platform/store/SettingsBackup.h"

#include <sys/stat.h>

#include <ctime>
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

}  // namespace

fs::path backupOf(const fs::path& file) { return file.string() + ".backup"; }

std::unique_ptr<SettingsStore> openWithBackup(const fs::path& file) {
    const fs::path copy = backupOf(file);
    try {
        auto store = openClean(file);
        // Runs only after verify, so a file found damaged there does not replace the good copy.
        store->backupTo(copy);
        return store;
    } catch (const SettingsStore::Damaged& damage) {
        // Checked before anything is moved, so without a copy the file stays where it is.
        if (!fs::exists(copy)) {
            throw std::runtime_error(std::string(damage.what()) + ". There is no copy of an earlier save to restore. " +
                                     "To start afresh with a new save, move " + file.string() +
                                     " out of its folder and start the game again.");
        }
        // The failed store was destroyed on leaving the try block, so its connection is closed
        // before the rename.
        const fs::path aside = moveAside(file);
        const std::string copiedAt = modifiedAt(copy);
        // Copied rather than renamed, so the backup itself remains.
        fs::copy_file(copy, file);
        std::unique_ptr<SettingsStore> restored;
        try {
            restored = openClean(file);
        } catch (const SettingsStore::Damaged& again) {
            throw std::runtime_error(std::string(damage.what()) + ". The damaged save is kept as " + aside.string() +
                                     ", but its copy " + copy.string() + " is damaged too (" + again.what() +
                                     "). To start afresh with a new save, move " + file.string() +
                                     " out of its folder and start the game again.");
        }
        Log::warning(std::string(damage.what()) + ". The damaged save is kept as " + aside.string() +
                     "; the copy taken at " + copiedAt + " (" + copy.string() + ") was restored in its place.");
        return restored;
    }
}

}  // namespace bp
