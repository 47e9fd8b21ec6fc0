// The real game binary: an autoplayed cleared song goes through the whole
// bonus stage, which pays and posts exactly one play record.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/TempDir.h"
#include "game/online/RecordServer.h"
#include "support/RunCommand.h"

namespace {

// The value of a key in the output of "beatpurse settings".
std::string Setting(const std::string& settings, const std::string& key) {
    // The tab after the key keeps a longer key that merely starts the same from matching. The
    // value is what follows the line's last tab, and a last line without a newline is read to the
    // end of the text. A missing key gives an empty string.
    const auto at = settings.find(key + "\t");
    if (at == std::string::npos) return {};
    const auto line = settings.substr(at, settings.find('\n', at) - at);
    return line.substr(line.rfind('\t') + 1);
}

// Returns the first field of that name, or an empty string if there is none.
std::string Field(const RecordServer::Fields& fields, const std::string& name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

TEST(BonusBinary, AutoplayedClearedSongPostsOneRecordAfterTheStage) {
    TempDir data;
    RecordServer server;
    const std::string game = BEATPURSE_GAME_BIN;
    int status = -1;
    RunCommand(game + " --headless --autoplay --seed 17 --play 0:easy --exit-after-result --seconds 900 --data-dir " +
                   data.path().string() + " --server " + server.address() + " 2>/dev/null",
               status);
    ASSERT_EQ(status, 0);
    // A second run on the same data folder prints what the first one saved, so the check covers
    // stored values and not just the game's memory.
    const std::string settings = RunCommand(game + " settings --data-dir " + data.path().string(), status);
    const std::string points = Setting(settings, "bonusstageresult");
    // Stops here on an empty value, as std::stoi would throw on it.
    ASSERT_FALSE(points.empty()) << settings;
    EXPECT_GT(std::stoi(points), 0) << "the sweep catches money";
    EXPECT_EQ(std::stoi(points) % 500, 0);

    const auto records = server.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Field(records[0].fields, "bonusstageresult"), points);
    EXPECT_EQ(Field(records[0].fields, "money"), Setting(settings, "Money"));
    EXPECT_GT(std::stoi(Setting(settings, "Money")), 1000) << "the stage has paid";
}

}  // namespace
