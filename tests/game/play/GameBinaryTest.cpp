// The real game binary plays a whole song headless by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/online/RecordServer.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

TEST(GameBinary, AutoplayPlaysAHardSongAndStoresItsResult) {
    TempFolder data;
    RecordServer server;
    const std::string game = BEATPURSE_GAME_BIN;
    int status = -1;
    RunCommand(game + " --headless --autoplay --play 3:hard --exit-after-result --seconds 600 --data-dir " +
            data.path().string() + " --server " + server.address() + " --record-replay " + (data / "taps.txt").string() +
            " 2>/dev/null",
        status);
    ASSERT_EQ(status, 0);
    const std::string settings = RunCommand(game + " settings --data-dir " + data.path().string(), status);
    EXPECT_NE(settings.find("playmusic\tstring\tBeside\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("difficulty\tstring\thard\n"), std::string::npos);
    EXPECT_NE(settings.find("numberoffailures\tint\t0\n"), std::string::npos);
    EXPECT_NE(settings.find("HardClear\tint\t8\n"), std::string::npos);
    // Cleared: the bonus stage pays and posts its one record, not the play scene.
    EXPECT_EQ(server.records().size(), 1u);

    TempFolder again;
    RunCommand(game + " --headless --replay " + (data / "taps.txt").string() + " --play 3:hard --exit-after-result --seconds 600 --data-dir " +
            again.path().string() + " --server " + server.address() + " 2>/dev/null",
        status);
    ASSERT_EQ(status, 0);
    const std::string replayed = RunCommand(game + " settings --data-dir " + again.path().string(), status);
    for (const char* key : {"numberofsuccesses", "numberoffailures", "maxcombo", "score\t"}) {
        auto line = [&](const std::string& text) { auto at = text.find(key); return text.substr(at, text.find('\n', at) - at); };
        EXPECT_EQ(line(replayed), line(settings)) << key;
    }
}

}  // namespace
