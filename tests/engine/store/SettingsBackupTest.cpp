/*
 * Puts save files through damage, emptying and a full disk in a temporary folder, then looks at
 * what openWithBackup leaves: the values, the copies, the files moved aside and the messages. A
 * copy is taken on opening, before the session writes, so it lags one session behind and a test
 * must open the save once more to find its last value in the copy. The copy before that is kept as
 * the older one. A damaged or emptied save is kept under a name of its own while a copy takes its
 * place.
 */
#include "platform/store/SettingsBackup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

// Taking off another 100 bytes makes the cut fall inside a database page: 8192 bytes become 3996.
// The save must be larger than 200 bytes, or the size would wrap below zero.
void truncateToHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2 - 100); }

void overwriteTheSchemaPage(const fs::path& file) {
    // Opening for reading and writing keeps the contents; for writing alone it would empty the
    // file first.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // The first 100 bytes of an SQLite file are its header. They stay whole, so the file still
    // looks like a database and the damage shows only when its first page is read.
    bytes.seekp(100);
    bytes << std::string(200, '\xff');
}

void replaceWithText(const fs::path& file) { std::ofstream(file, std::ios::trunc) << "Money=987654\n"; }

const Damage kDamages[] = {
    {"Truncated", truncateToHalf}, {"OverwrittenBytes", overwriteTheSchemaPage}, {"ATextFile", replaceWithText}};

class SettingsBackupTest : public ::testing::TestWithParam<Damage> {
protected:
    // Two clean runs: the second one's copy holds what the first one wrote.
    void playTwice() {
        // The returned store is a temporary that closes at the end of the line, so each line is
        // one complete session. The two amounts differ to tell the copy, 987654, from the save, 5.
        openWithBackup(file)->setInt("Money", 987654);
        openWithBackup(file)->setInt("Money", 5);
    }
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("settings.db.damaged-")) found.push_back(entry.path());
        return found;
    }
    // Inside the fixture's tests the plain name means this one, which hands on the store and drops
    // the repair message. Tests that need the message call bp::openWithBackup.
    static std::unique_ptr<bp::SettingsStore> openWithBackup(const fs::path& file) {
        return bp::openWithBackup(file).store;
    }

    TempFolder dir;
    // Built from dir, so it must be declared after it.
    fs::path file = dir / "settings.db";
};

TEST_P(SettingsBackupTest, ADamagedSaveIsMovedAsideAndTheLastCleanCopyRestored) {
    playTwice();
    GetParam().apply(file);
    // Read before the save is opened, since opening moves the file away.
    const std::string damaged = bytesOf(file);

    bp::Log::startCapture();
    const auto store = openWithBackup(file);
    // The copy's amount and not 5: restoring costs the last session, which was written after the
    // copy was taken.
    EXPECT_EQ(store->getInt("Money"), 987654);

    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(bytesOf(aside[0]), damaged) << "the damaged file is kept as it was";
    EXPECT_TRUE(bp::Log::contains("kept as " + aside[0].string())) << "says where the damaged file went";
    EXPECT_TRUE(bp::Log::contains(file.string())) << "names the damaged file";
    EXPECT_TRUE(bp::Log::contains("(" + bp::backupOf(file).string() + ") was restored")) << "names what was restored";
}

TEST_P(SettingsBackupTest, WithoutACopyTheErrorNamesTheFileAndHowToStartAfreshAndTouchesNothing) {
    openWithBackup(file)->setInt("Money", 987654);
    // The opening above may have left a copy; without this line the save would be restored instead
    // of refused.
    fs::remove(bp::backupOf(file));
    GetParam().apply(file);
    const std::string damaged = bytesOf(file);
    try {
        openWithBackup(file);
        FAIL() << "a damaged save without a copy opened";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find("To start afresh"), std::string::npos) << message;
    }
    // After the refusal the file still has the same bytes and nothing was moved aside, so it can
    // still be rescued by hand.
    EXPECT_EQ(bytesOf(file), damaged);
    EXPECT_TRUE(asideFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsBackupTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsBackup, EachCleanOpeningRefreshesTheCopyAndADamagedOneIsNeverOverwritten) {
    TempFolder dir;
    const fs::path file = dir / "settings.db";
    bp::openWithBackup(file).store->setString("username", "first");
    bp::openWithBackup(file).store->setString("username", "second");
    EXPECT_EQ(bp::SettingsStore(bp::backupOf(file)).getString("username"), "first");
    // An opening that writes nothing still refreshes the copy, which now catches up with "second".
    bp::openWithBackup(file);
    EXPECT_EQ(bp::SettingsStore(bp::backupOf(file)).getString("username"), "second");

    // Damaged twice: each damaged file gets a name of its own.
    for (int round = 0; round < 2; ++round) {
        replaceWithText(file);
        // Getting "second" in both rounds shows that the damaged file never became the copy, or
        // the second round would have nothing to restore.
        EXPECT_EQ(bp::openWithBackup(file).store->getString("username"), "second");
    }
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        aside += entry.path().filename().string().starts_with("settings.db.damaged-");
    EXPECT_EQ(aside, 2);
}

TEST(SettingsBackup, AFileThatIsNoSaveAtAllIsNotTakenForDamage) {
    TempFolder dir;
    // A folder in the save's place cannot be opened as a database, yet it is no damaged save: the
    // call must throw and leave the folder where it is.
    fs::create_directory(dir / "settings.db");
    EXPECT_THROW(bp::openWithBackup(dir / "settings.db"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(dir / "settings.db"));
}

// A save that lost its values opens as an empty database: it is a new player
// only when no copy holds progress.
struct EmptiedSave {
    const char* name;
    bool newestCopy;  // the newest copy exists (and holds progress)
    bool olderCopy;
    const char* moneyAfter;  // "" for a new player
};

// The amount tells which copy was used: 5 is in the newest and 987654 in the older, so with both
// present the newest must win.
const EmptiedSave kEmptiedSaves[] = {
    {"NoCopyAtAll", false, false, ""},
    {"NewestCopy", true, true, "5"},
    {"OnlyTheOlderCopy", false, true, "987654"},
};

class EmptiedSaveTest : public ::testing::TestWithParam<EmptiedSave> {
protected:
    TempFolder dir;
    fs::path file = dir / "settings.db";
};

TEST_P(EmptiedSaveTest, IsNeverTakenForANewPlayerWhileACopyHoldsProgress) {
    const auto& c = GetParam();
    bp::openWithBackup(file).store->setInt("Money", 987654);
    bp::openWithBackup(file).store->setInt("Money", 5);
    bp::openWithBackup(file);  // newest copy: 5, older: 987654
    if (!c.newestCopy) fs::remove(bp::backupOf(file));
    if (!c.olderCopy) fs::remove(bp::olderBackupOf(file));
    // SQLite keeps recent writes in the -wal file, and values left there could come back into the
    // emptied save. Removing a file that is not there is no error.
    fs::remove(file.string() + "-wal");
    // SQLite opens a file of no bytes as a new, empty database, so this save looks like a new
    // player's and not like a damaged one.
    fs::resize_file(file, 0);

    const auto opened = bp::openWithBackup(file);
    if (std::string(c.moneyAfter).empty()) {
        EXPECT_FALSE(opened.store->hasKey("Money"));
        // A real new player gets no repair message, since nothing was lost.
        EXPECT_TRUE(opened.repair.empty());
        return;
    }
    EXPECT_EQ(std::to_string(opened.store->getInt("Money")), c.moneyAfter);
    EXPECT_NE(opened.repair.find("all its progress is gone"), std::string::npos) << opened.repair;
    EXPECT_NE(opened.repair.find("was restored"), std::string::npos) << opened.repair;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("settings.db.damaged-")) {
            ++aside;
            EXPECT_EQ(fs::file_size(entry.path()), 0u) << "the emptied save is kept as it was";
        }
    EXPECT_EQ(aside, 1);
}

INSTANTIATE_TEST_SUITE_P(Copies, EmptiedSaveTest, ::testing::ValuesIn(kEmptiedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsBackup, TwoGenerationsAreKeptAndASaveWithoutProgressReplacesNeither) {
    TempFolder dir;
    const fs::path file = dir / "settings.db";
    // Three sessions, each closed at the end of its line. The opening after them copies "third",
    // which moves "second" down to the older copy.
    for (const char* name : {"first", "second", "third"}) bp::openWithBackup(file).store->setString("username", name);
    bp::openWithBackup(file);
    EXPECT_EQ(bp::SettingsStore(bp::backupOf(file)).getString("username"), "third");
    EXPECT_EQ(bp::SettingsStore(bp::olderBackupOf(file)).getString("username"), "second");

    // Copies are read, never written, while the save is checked.
    const std::string newest = bytesOf(bp::backupOf(file));
    const std::string older = bytesOf(bp::olderBackupOf(file));
    fs::remove(bp::backupOf(file));
    fs::remove(bp::olderBackupOf(file));
    {
        // Opened directly and not through openWithBackup, so blanking the values takes no copy.
        // Each key stays and only its value becomes an empty string.
        bp::SettingsStore emptied(file);
        for (const auto& entry : emptied.entries()) emptied.setString(entry.key, "");
    }
    // Both copies go back byte for byte, so the next opening starts from "third" and "second".
    std::ofstream(bp::backupOf(file), std::ios::binary) << newest;
    std::ofstream(bp::olderBackupOf(file), std::ios::binary) << older;
    bp::openWithBackup(file);  // values all present (empty strings count): a copy is taken
    // The older copy has gone from "second" to "third": the former newest moved down when the new
    // copy was taken.
    EXPECT_EQ(bp::SettingsStore(bp::olderBackupOf(file)).getString("username"), "third");
}

TEST(SettingsBackup, ANearlyFullDiskCostsOnlyTheCopyAndLeavesNoPartialFile) {
    TempFolder dir;
    const fs::path file = dir / "settings.db";
    {
        // Written directly through the store, so no copy exists yet and any found later would come
        // from the limited opening.
        bp::SettingsStore store(file);
        store.setString("username", "player");
        store.setString("bulk", std::string(96 * 1024, 'x'));
        store.checkpoint();
    }
    bp::Log::startCapture();
    {
        // The limit holds until the end of this block. The opened save is declared after it and so
        // closes before the limit is lifted.
        FileSizeLimit limit(48 * 1024);  // below the save's size: the copy cannot be written
        const auto opened = bp::openWithBackup(file);
        EXPECT_EQ(opened.store->getString("username"), "player");
    }
    // Neither the copy nor its .partial file may remain, or a later repair could find half a save.
    // The player only loses this copy: the save itself opened above.
    EXPECT_FALSE(fs::exists(bp::backupOf(file)));
    EXPECT_FALSE(fs::exists(bp::backupOf(file).string() + ".partial"));
    EXPECT_TRUE(bp::Log::contains("no copy of the save was taken this time"));
}

}  // namespace
