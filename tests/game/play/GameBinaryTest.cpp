// The real game binary plays a whole song headless by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/online/RankingServerProcess.h"
#include "game/online/RecordServer.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

TEST(GameBinary, AutoplayPlaysAHardSongAndStoresItsResult) {
    TempFolder data;
    RecordServer server;
    const std::string game = BEATPURSE_GAME_BIN;
    int status = -1;
    // The exit status is the first proof: with --exit-after-result a run that ends without a
    // result fails, so --seconds is just an upper limit.
    RunCommand(game + " --headless --autoplay --play 3:hard --exit-after-result --seconds 600 --data-dir " +
                   data.path().string() + " --server " + server.address() + " --record-replay " +
                   (data / "taps.txt").string() + " 2>/dev/null",
               status);
    ASSERT_EQ(status, 0);
    const std::string settings = RunCommand(game + " settings --data-dir " + data.path().string(), status);
    // The tabs and the line break pin the whole value: "\t0\n" can't match a count of 10.
    EXPECT_NE(settings.find("playmusic\tstring\tBeside\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("difficulty\tstring\thard\n"), std::string::npos);
    EXPECT_NE(settings.find("numberoffailures\tint\t0\n"), std::string::npos);
    EXPECT_NE(settings.find("HardClear\tint\t8\n"), std::string::npos);
    // Cleared: the bonus stage pays and posts its one record, not the play scene.
    EXPECT_EQ(server.records().size(), 1u);

    // A second, empty folder makes sure the results compared below come from the replay and aren't
    // left over from the first run.
    TempFolder again;
    RunCommand(game + " --headless --replay " + (data / "taps.txt").string() +
                   " --play 3:hard --exit-after-result --seconds 600 --data-dir " + again.path().string() +
                   " --server " + server.address() + " 2>/dev/null",
               status);
    ASSERT_EQ(status, 0);
    const std::string replayed = RunCommand(game + " settings --data-dir " + again.path().string(), status);
    // The tab after "score" keeps a longer key that begins with it from being taken instead.
    for (const char* key : {"numberofsuccesses", "numberoffailures", "maxcombo", "score\t"}) {
        auto line = [&](const std::string& text) {
            auto at = text.find(key);
            // Cuts from the key to the end of its line, so type and value are both compared. A
            // missing key makes substr throw, which fails the test.
            return text.substr(at, text.find('\n', at) - at);
        };
        EXPECT_EQ(line(replayed), line(settings)) << key;
    }
}

#ifdef BEATPURSE_SERVER_BIN
// The value of a key in the output of `beatpurse settings`.
std::string StoredValue(const std::string& settings, const std::string& key) {
    // The line break in front keeps the key from matching the tail of a longer one. In
    // "\nMoney\tint\t5000\n" the match is at 0, the search for the second tab starts at 7, on the
    // type, and the value begins at 11.
    const auto at = settings.find("\n" + key + "\t");
    if (at == std::string::npos) return {};
    const auto value = settings.find('\t', at + key.size() + 2) + 1;
    return settings.substr(value, settings.find('\n', value) - value);
}

// The real server, judging every record again as it does by default, ranks
// exactly the money the game paid, for a song the game played itself and for
// the same taps replayed.
TEST(GameBinary, TheServerJudgesTheRecordsAgainAndRanksWhatTheGamePaid) {
    RankingServerProcess server(BEATPURSE_SERVER_BIN, std::string(BEATPURSE_SOURCE_DIR) + "/assets",
                                {"--unjudged-records", "ignore", "--pace-records", "on"});
    const std::string game = BEATPURSE_GAME_BIN;
    TempFolder played, replayed;
    const std::string taps = (played / "taps.txt").string();
    // The order matters: the first run writes the taps that the second one replays. Both use the
    // same server, but each has its own data folder and is looked up by the user id stored there.
    for (const auto& [data, how] :
         {std::pair{&played, "--autoplay --record-replay " + taps}, std::pair{&replayed, "--replay " + taps}}) {
        int status = -1;
        RunCommand(game + " --headless " + how + " --play 3:hard --exit-after-result --seconds 600 --data-dir " +
                       data->path().string() + " --server " + server.address() + " 2>/dev/null",
                   status);
        ASSERT_EQ(status, 0) << how;
        const std::string settings = RunCommand(game + " settings --data-dir " + data->path().string(), status);
        // A missing Money key gives an empty string, on which stol throws, so the test fails
        // rather than comparing with 0.
        const long paid = std::stol(StoredValue(settings, "Money")) - 1000;  // a first launch holds 1000
        EXPECT_GT(paid, 100000) << how;
        httplib::Client client("127.0.0.1", server.port());
        const auto reply = client.Post("/rhythm/GetRanking.php", "date=all&userId=" + StoredValue(settings, "userid"),
                                       "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply) << how;
        const auto rows = nlohmann::json::parse(reply->body);
        ASSERT_EQ(rows.size(), 1u) << how << ": " << reply->body;
        // The server sends the total as a JSON string, so the amount is turned into text for the
        // comparison.
        EXPECT_EQ(rows[0]["total_score"], std::to_string(paid)) << how;
    }
}

#endif

}  // namespace
