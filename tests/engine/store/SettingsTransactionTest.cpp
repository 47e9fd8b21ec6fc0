// Writes grouped into one transaction land together or not at all: after a
// throw, a failed write (the file-size limit standing in for a full disk) or a
// kill after any write step.
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

using bp::SettingsStore;

// One game event: the money, the owed message and the clear mark.
void payAndOwe(SettingsStore& store, std::int64_t money) {
    // Covers all three writes. If one of them throws, the transaction is destroyed without
    // commit() and none of them may stay.
    SettingsStore::Transaction event(store);
    store.setInt("Money", money);
    store.addOutgoing("record for " + std::to_string(money));
    store.setInt("EasyClear", 1);
    event.commit();
}

// Takes money of 0 as the sign that the event never happened, so callers must pay another amount.
// For 4321 there must be exactly one message, "record for 4321", and the mark must be 1. It fits a
// store that has seen one event at most, as a second would leave two messages.
bool consistent(const SettingsStore& store) {
    const auto money = store.getInt("Money");
    const auto owed = store.outgoing();
    if (money == 0) return owed.empty() && !store.hasKey("EasyClear");
    return owed.size() == 1 && owed[0].body == "record for " + std::to_string(money) && store.getInt("EasyClear") == 1;
}

class SettingsTransactionTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::filesystem::path file = dir / "settings.db";
};

TEST_F(SettingsTransactionTest, ACommittedEventKeepsEverythingAndOneLeftByAThrowNothing) {
    {
        SettingsStore store(file);
        try {
            // Declared inside the try block, so unwinding destroys it before the handler runs and
            // the checks below see the store after the rollback.
            SettingsStore::Transaction event(store);
            store.setInt("Money", 5000);
            store.addOutgoing("lost");
            throw std::runtime_error("the event stops half-way");
        } catch (const std::runtime_error&) {}
        EXPECT_FALSE(store.hasKey("Money"));
        EXPECT_TRUE(store.outgoing().empty());
        // The abandoned transaction must not stand in the way of a new one on the same store.
        payAndOwe(store, 3'000'000'000);
    }
    const SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("Money"), 3'000'000'000);
    EXPECT_TRUE(consistent(reopened));
}

TEST_F(SettingsTransactionTest, AnInnerTransactionJoinsTheOuterOne) {
    SettingsStore store(file);
    {
        SettingsStore::Transaction outer(store);
        {
            SettingsStore::Transaction inner(store);
            store.setInt("Money", 7);
            // This commit only ends the inner part. Whether the 7 stays is up to the outer
            // transaction, which is left without a commit, so both writes must vanish.
            inner.commit();
        }
        store.setInt("PurchasedCloth", 3);
    }  // the outer one never commits
    EXPECT_FALSE(store.hasKey("Money"));
    EXPECT_FALSE(store.hasKey("PurchasedCloth"));
}

TEST_F(SettingsTransactionTest, AWriteThatFindsNoRoomRollsBackTheWholeEventAndSaysSo) {
    SettingsStore store(file);
    store.setInt("Money", 1000);
    // Moves the 1000 into the file and empties the log, so the log grows from nothing under the
    // limit below.
    store.checkpoint();
    // 64 KiB against a limit of 16 KiB, so the message cannot fit into the log however little else
    // is there.
    const std::string bulky(64 * 1024, 'x');
    {
        // Set only after the store is open, so that opening and the first write are not affected
        // by it.
        FileSizeLimit limit(16 * 1024);
        try {
            SettingsStore::Transaction event(store);
            store.setInt("Money", 9000);
            store.addOutgoing(bulky);  // more than the log may hold
            event.commit();
            FAIL() << "the write past the limit succeeded";
        } catch (const SettingsStore::WriteFailed& failed) {
            // The text of the error has to point to the disk, so the player can tell what is
            // wrong.
            EXPECT_NE(std::string(failed.what()).find("the disk"), std::string::npos) << failed.what();
        }
    }
    EXPECT_EQ(store.getInt("Money"), 1000);
    EXPECT_TRUE(store.outgoing().empty());
    store.setInt("Money", 1200);  // the store works again once there is room
    // A second store on the same file reads the value, so it was really written and is not just
    // remembered by the first.
    EXPECT_EQ(SettingsStore(file).getInt("Money"), 1200);
}

TEST_F(SettingsTransactionTest, AKillAfterAnyWriteStepLeavesTheEventWholeOrAbsent) {
    int killPoints = 0;
    // Each round kills the child one write step later. The loop has no upper limit and ends when a
    // child gets through without being killed.
    for (int step = 1;; ++step) {
        // An empty folder each round, since consistent() allows for one event only. The path stays
        // the same, so file remains valid.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set after the fork, so it touches the child's environment only and the store the
            // parent opens is not killed.
            setenv(SettingsStore::KillAfterWriteVariable, std::to_string(step).c_str(), 1);
            try {
                SettingsStore store(file);
                payAndOwe(store, 4321);
            } catch (...) {
                _exit(3);
            }
            // _exit ends the child at once: it runs none of the fixture's destructors and does not
            // carry on with the parent's tests.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // A child that caught an exception exits with 3 and stops the test here, so it cannot pass
        // as a finished run.
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
        const SettingsStore store(file);
        EXPECT_TRUE(consistent(store)) << "killed after write step " << step;
        if (!killed) {
            EXPECT_EQ(store.getInt("Money"), 4321) << "the run that was not killed completes the event";
            break;
        }
        ++killPoints;
    }
    std::printf("kill points tried: %d\n", killPoints);
    // Steps 1 to 5 kill the child; with step 6 it finishes and the loop ends. Another write in
    // payAndOwe() would raise this number.
    EXPECT_EQ(killPoints, 5) << "begin, three writes, commit";
}

TEST_F(SettingsTransactionTest, AReadOnlyFolderIsNamedAsSuch) {
    // Permission bits do not hold root back, so the opening would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root writes in read-only folders";
    // Read and search only: the folder can still be entered, but no file can be created in it.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
        SettingsStore store(file);
        FAIL() << "opened a save in a read-only folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("the folder " + dir.path().string() + " is read-only"),
                  std::string::npos)
            << error.what();
    }
    // Without write permission nothing inside the folder could be deleted.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

}  // namespace
