/*
 * Damages a settings file in several ways and checks what bp::openWithBackup does with it. With a
 * copy at hand, the damaged file is moved aside unchanged, the copy takes its place and the log
 * says so; without one, the opening throws and the file stays put. An opening refreshes the copy
 * before the caller writes anything, so the copy is one session behind the file. The tests depend
 * on this order when they choose the value to expect.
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
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

// The cut lands 100 bytes short of the middle. The size is unsigned, so a file under 200 bytes
// would make the subtraction wrap.
void truncateToHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2 - 100); }

void overwriteTheSchemaPage(const fs::path& file) {
    // Opening for both in and out keeps the contents; out alone would empty the file. Bytes 100 to
    // 299 become 0xff while the first 100 stay, so the file's beginning still looks right.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(100);
    bytes << std::string(200, '\xff');
}

void replaceWithText(const fs::path& file) { std::ofstream(file, std::ios::trunc) << "Money=987654\n"; }

const Damage kDamages[] = {{"Truncated", truncateToHalf},
                           {"OverwrittenBytes", overwriteTheSchemaPage},
                           {"ATextFile", replaceWithText}};

class SettingsBackupTest : public ::testing::TestWithParam<Damage> {
protected:
    // Two clean runs: the second one's copy holds what the first one wrote.
    void playTwice() {
        // Each store is a temporary that is gone at the end of its statement, before the next
        // opening. The second opening copies 987654 before 5 is written, so a restore yields
        // 987654.
        openWithBackup(file)->setInt("Money", 987654);
        openWithBackup(file)->setInt("Money", 5);
    }
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("settings.db.damaged-")) found.push_back(entry.path());
        return found;
    }
    static std::unique_ptr<bp::SettingsStore> openWithBackup(const fs::path& file) { return bp::openWithBackup(file); }

    // Must stay declared before file, whose initialiser uses it.
    TempFolder dir;
    fs::path file = dir / "settings.db";
};

TEST_P(SettingsBackupTest, ADamagedSaveIsMovedAsideAndTheLastCleanCopyRestored) {
    playTwice();
    GetParam().apply(file);
    const std::string damaged = bytesOf(file);

    // Capture starts before the opening, as the messages checked below are logged during it.
    bp::Log::startCapture();
    const auto store = openWithBackup(file);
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
    EXPECT_EQ(bytesOf(file), damaged);
    EXPECT_TRUE(asideFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsBackupTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsBackup, EachCleanOpeningRefreshesTheCopyAndADamagedOneIsNeverOverwritten) {
    TempFolder dir;
    const fs::path file = dir / "settings.db";
    bp::openWithBackup(file)->setString("username", "first");
    bp::openWithBackup(file)->setString("username", "second");
    EXPECT_EQ(bp::SettingsStore(bp::backupOf(file)).getString("username"), "first");
    bp::openWithBackup(file);
    EXPECT_EQ(bp::SettingsStore(bp::backupOf(file)).getString("username"), "second");

    // Damaged twice: each damaged file gets a name of its own.
    for (int round = 0; round < 2; ++round) {
        // Round two succeeds only if round one left the copy intact and did not save the text over
        // it.
        replaceWithText(file);
        EXPECT_EQ(bp::openWithBackup(file)->getString("username"), "second");
    }
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        aside += entry.path().filename().string().starts_with("settings.db.damaged-");
    EXPECT_EQ(aside, 2);
}

TEST(SettingsBackup, AFileThatIsNoSaveAtAllIsNotTakenForDamage) {
    TempFolder dir;
    // A directory in the file's place cannot be opened, but it is no damaged save: the call throws
    // and leaves it where it is.
    fs::create_directory(dir / "settings.db");
    EXPECT_THROW(bp::openWithBackup(dir / "settings.db"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(dir / "settings.db"));
}

}  // namespace
