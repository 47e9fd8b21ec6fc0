// A damaged save, as the player meets it: the game starts again from the last
// clean copy, and "beatpurse settings" reports the problem instead of aborting.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "launcher/SettingsCommand.h"
#include "platform/store/SettingsBackup.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Damages the save in a temporary folder and checks what the real program and its settings command
// make of it. Most tests run the game briefly through the shell, change settings.db between runs,
// then read the exit code, the console text and the store. The copy of the save is taken when the
// game opens a save holding progress, so a test that needs a copy runs the game once more after
// writing the money.
int exitCode(const std::string& command) {
    const int status = std::system(command.c_str());
    // A program ended by a signal gives 128 plus its number, so an abort (6) gives 134 and cannot
    // pass for the error exit 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DamagedSave : public ::testing::Test {
protected:
    // The folder is put in single quotes for the shell, which also lets the whole command stand
    // inside double quotes.
    std::string game(const std::string& arguments) const {
        return std::string(BEATPURSE_GAME_BIN) + " " + arguments + " --data-dir '" + dir.path().string() + "'";
    }
    // Runs the command inside the test process, so its output and its errors can be read apart.
    int settings(std::string& out, std::string& errors) const {
        std::ostringstream printed, reported;
        const int status = launcher::PrintSettings(dir.path(), printed, reported);
        out = printed.str();
        errors = reported.str();
        return status;
    }

    // Declared before the file path, which is built from it; members are initialised in this
    // order.
    TempFolder dir;
    fs::path file = dir / "settings.db";
};

TEST_F(DamagedSave, TheGameStartsFromTheLastCleanCopyAndSaysWhatItDid) {
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>/dev/null"), 0);
    // The store is a temporary, closed at the end of the statement, before the game opens the same
    // file.
    bp::SettingsStore(file).setInt("Money", 987654);
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>/dev/null"), 0);  // takes the copy
    std::ofstream(file, std::ios::trunc) << "not a save";

    const fs::path console = dir / "console.txt";
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>'" + console.string() + "'"), 0);
    EXPECT_NE(textOf(console).find("was restored in its place"), std::string::npos) << textOf(console);
    EXPECT_NE(textOf(dir / "beatpurse.log").find("was restored in its place"), std::string::npos);
    // The amount written before the damage is back, so the copy was used and not a new save.
    EXPECT_EQ(bp::SettingsStore(file).getInt("Money"), 987654);
}

TEST_F(DamagedSave, AnEmptiedSaveIsNotANewPlayerWhileItsCopyHoldsProgress) {
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>/dev/null"), 0);
    bp::SettingsStore(file).setInt("Money", 987654);
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>/dev/null"), 0);  // takes the copy
    // SQLite keeps recent writes in this side file; it goes too, so that nothing of the progress
    // is left beside the emptied save.
    fs::remove(file.string() + "-wal");
    fs::resize_file(file, 0);

    const fs::path console = dir / "console.txt";
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>'" + console.string() + "'"), 0);
    EXPECT_NE(textOf(console).find("all its progress is gone"), std::string::npos) << textOf(console);
    EXPECT_EQ(bp::SettingsStore(file).getInt("Money"), 987654);
    // One more start could copy the save again; both the newer and the older copy must still hold
    // the money after it, not the emptied save.
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>/dev/null"), 0);
    EXPECT_EQ(bp::SettingsStore(bp::backupOf(file)).getInt("Money"), 987654);
    EXPECT_EQ(bp::SettingsStore(bp::olderBackupOf(file)).getInt("Money"), 987654);
}

TEST_F(DamagedSave, ANearlyFullDiskCostsOnlyTheCopyAndTheGameStarts) {
    ASSERT_EQ(exitCode(game("--headless --seconds 1") + " 2>/dev/null"), 0);
    {
        // The block closes the store before the game starts.
        bp::SettingsStore save(file);
        // 200 KiB is twice the limit set below, so a full copy cannot fit.
        save.setString("bulk", std::string(200 * 1024, 'x'));
        // Moves the text from the write-ahead log into the save file itself, which the copy has to
        // take in.
        save.checkpoint();
    }
    const fs::path console = dir / "console.txt";
    // Files may not grow past 100 KiB: the copy of the save cannot be written,
    // and the game gets an error for it instead of SIGXFSZ.
    const std::string limited = "bash -c \"ulimit -f 100; exec " + game("--headless --seconds 1") + "\"";
    // With exec the game takes the place of bash, so the exit code is the game's own. The
    // redirection stands outside the quotes and belongs to the outer shell.
    EXPECT_EQ(exitCode(limited + " 2>'" + console.string() + "'"), 0) << textOf(console);
    EXPECT_NE(textOf(console).find("no copy of the save was taken this time"), std::string::npos) << textOf(console);
    // A copy broken off halfway must not stay behind and take up room.
    EXPECT_FALSE(fs::exists(bp::backupOf(file).string() + ".partial"));
    EXPECT_EQ(bp::SettingsStore(file).getString("bulk").size(), 200u * 1024);
}

TEST_F(DamagedSave, WithoutACopyTheGameStopsNamingTheFileAndTheWayOn) {
    std::ofstream(file) << "not a save";
    const fs::path console = dir / "console.txt";
    EXPECT_EQ(exitCode(game("--headless --seconds 1") + " 2>'" + console.string() + "'"), 1);
    EXPECT_NE(textOf(console).find(file.string()), std::string::npos) << textOf(console);
    EXPECT_NE(textOf(console).find("To start afresh"), std::string::npos) << textOf(console);
    // The unreadable file is left as it was, so the player can still try to rescue it.
    EXPECT_EQ(textOf(file), "not a save");
}

TEST_F(DamagedSave, TheSettingsCommandReportsAnUnreadableSaveAndExitsWithOne) {
    // The first opening writes the progress, and the second finds it there and takes the copy
    // named in the error further down.
    bp::openWithBackup(file).store->setInt("Money", 12);
    bp::openWithBackup(file);  // a save with progress is copied
    std::string out, errors;
    ASSERT_EQ(settings(out, errors), 0);
    EXPECT_EQ(out, "Money\tint\t12\n");

    std::ofstream(file, std::ios::trunc) << "not a save";
    EXPECT_EQ(settings(out, errors), 1);
    EXPECT_NE(errors.find(file.string()), std::string::npos) << errors;
    EXPECT_NE(errors.find(bp::backupOf(file).string()), std::string::npos) << "names the copy the game will use";
    EXPECT_EQ(exitCode(game("settings") + " >/dev/null 2>&1"), 1) << "the program ends with the error, not an abort";

    // A folder in the place of the save fails in another way than bad contents: it cannot be
    // opened as a file at all.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(settings(out, errors), 1);
    EXPECT_NE(errors.find(file.string()), std::string::npos) << errors;
}

TEST_F(DamagedSave, TheSettingsCommandOnAMissingFolderExitsWithOneNamingIt) {
    const fs::path missing = dir / "no such folder";
    std::ostringstream printed, reported;
    EXPECT_EQ(launcher::PrintSettings(missing, printed, reported), 1);
    EXPECT_NE(reported.str().find(missing.string()), std::string::npos) << reported.str();
    EXPECT_FALSE(fs::exists(missing)) << "looking does not create it";
    // The same through the real program, where an uncaught error would end in a signal instead of
    // 1.
    const std::string command = std::string(BEATPURSE_GAME_BIN) + " settings --data-dir '" + missing.string() + "'";
    EXPECT_EQ(exitCode(command + " >/dev/null 2>&1"), 1);
}

}  // namespace
