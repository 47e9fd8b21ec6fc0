// A checkpoint leaves every write in the file itself, with the log emptied.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

TEST(SettingsCheckpoint, TheFileAloneHoldsEveryWriteAfterwards) {
    TempFolder folder, elsewhere;
    const auto file = folder / "settings.db";
    const auto log = folder / "settings.db-wal";
    bp::SettingsStore store(file);
    store.setInt("money", 1200);
    store.setString("name", "みく");
    const std::int64_t queued = store.addOutgoing("record=1");
    ASSERT_GT(std::filesystem::file_size(log), 0u) << "the writes wait in the log";

    store.checkpoint();
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
    std::filesystem::copy_file(file, elsewhere / "settings.db");
    bp::SettingsStore copy(elsewhere / "settings.db");
    EXPECT_EQ(copy.getInt("money"), 1200);
    EXPECT_EQ(copy.getString("name"), "みく");
    ASSERT_EQ(copy.outgoing().size(), 1u);
    EXPECT_EQ(copy.outgoing()[0].id, queued);

    // The store goes on as before, and a checkpoint with nothing new is harmless.
    store.checkpoint();
    store.setInt("money", 900);
    EXPECT_EQ(store.getInt("money"), 900);
}

}  // namespace
