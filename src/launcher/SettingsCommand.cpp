/*
 * Writes the stored settings to one stream and problems to another, and turns the outcome into an
 * exit status. A missing folder is an error, while a folder without a save succeeds and prints
 * nothing.
 */
#include "launcher/SettingsCommand.h"

#include <exception>

#include "platform/store/SettingsBackup.h"
#include "platform/store/SettingsStore.h"

namespace launcher {

int PrintSettings(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& errors) {
    const auto file = dataDir / "settings.db";
    if (!std::filesystem::is_directory(dataDir)) {
        errors << "beatpurse settings: there is no data folder " << dataDir.string() << '\n';
        return 1;
    }
    if (!std::filesystem::exists(file)) return 0;  // a folder the game has not saved in yet
    try {
        const bp::SettingsStore store(file);
        // Verification comes before the first line is written, so a failure thrown here leaves the
        // output empty.
        store.verify();
        for (const auto& e : store.entries())
            out << e.key << '\t' << bp::SettingsStore::typeName(e.type) << '\t' << e.value << '\n';
        return 0;
    } catch (const bp::SettingsStore::Damaged& damage) {
        errors << "beatpurse settings: " << damage.what() << '\n';
        // Handlers are tried in order, so this one stands before the general one, and it mentions
        // the copy only when that exists.
        if (std::filesystem::exists(bp::backupOf(file)))
            errors << "The game puts its copy " << bp::backupOf(file).string()
                   << " in its place at its next start and keeps the damaged file.\n";
    } catch (const std::exception& error) {
        errors << "beatpurse settings: " << error.what() << '\n';
    }
    return 1;
}

}  // namespace launcher
