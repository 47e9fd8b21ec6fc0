// Reading the game's content, and what a chart lets a record claim.
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameData.h"
#include "server/support/Assets.h"
#include "server/support/TempDir.h"

namespace bpserver {
namespace {

// Only the fields that the ceiling and the earnings start from are set; the others keep the
// defaults of PlayRecord.
PlayRecord record(const std::string& song, const std::string& level, std::int64_t score) {
    PlayRecord r;
    r.playMusic = song;
    r.difficulty = level;
    r.score = score;
    return r;
}

// Every test gets a fresh folder with the fixture assets, so a file that one test overwrites does
// not reach another.
class GameDataFixture : public ::testing::Test {
protected:
    void SetUp() override { bptest::writeFixtureAssets(dir.path()); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // later load reads it.
    void write(const std::string& relative, const std::string& text) { std::ofstream(dir.path() / relative) << text; }
    bptest::TempDir dir;
};

TEST_F(GameDataFixture, KnowsTheSongsAndChartsItShips) {
    const GameData data = GameData::load(dir.path(), 12);
    EXPECT_EQ(data.songCount(), 3u);
    EXPECT_EQ(data.chartCount(), 5u);
}

TEST_F(GameDataFixture, TheScoreCeilingFollowsLevelAndNotes) {
    // A chart title that differs from the song list's name is accepted too.
    write("Charts/Chart_1002.json",
          R"({"title":"BesideClip","level":"normal","notes":[{"type":"note","timing":"1000"}]})");
    const GameData data = GameData::load(dir.path(), 12);
    // Each chart is tried at its highest allowed score and at one point more. For "Shooting Star"
    // at normal that is 30 x 39 x 11 / 10 = 1287 for the hits, 30000 for the notes and 10000 on
    // top: 41287 passes and 41288 does not. The chart written above has one note, so 550 + 1000 +
    // 10000 = 11550 is its limit under the song's name and under its own title. The last row has
    // no chart at that level and is refused even with a score of 0.
    const std::vector<std::tuple<std::string, std::string, std::int64_t, bool>> cases = {
        // Short charts: the level's ceiling x its multiplier + 1000 a note + 10000.
        {"マジカルラジカル", "hard", 960 + 5 * 1000 + 10000, true},
        {"マジカルラジカル", "hard", 960 + 5 * 1000 + 10001, false},
        {"Beside", "normal", 550 + 1000 + 10000, true},
        {"Beside", "normal", 550 + 1000 + 10001, false},
        // Longer ones: up to 39 points a hit pass the ceiling before the bonuses.
        {"Shooting Star", "easy", 20 * 39 + 20 * 1000 + 10000, true},
        {"Shooting Star", "easy", 20 * 39 + 20 * 1000 + 10001, false},
        {"Shooting Star", "normal", 30 * 39 * 11 / 10 + 30 * 1000 + 10000, true},
        {"Shooting Star", "normal", 30 * 39 * 11 / 10 + 30 * 1000 + 10001, false},
        {"Shooting Star", "hard", 40 * 39 * 12 / 10 + 40 * 1000 + 10000, true},
        {"Shooting Star", "hard", 40 * 39 * 12 / 10 + 40 * 1000 + 10001, false},
        {"マジカルラジカル", "easy", 100 * 39 + 100 * 1000 + 10000, true},
        {"マジカルラジカル", "easy", 100 * 39 + 100 * 1000 + 10001, false},
        {"BesideClip", "normal", 550 + 1000 + 10000, true},
        {"BesideClip", "easy", 0, false},
    };
    for (const auto& [song, level, score, plausible] : cases) {
        // checkPlausible returns something only when it refuses a record, so an empty result means
        // plausible.
        EXPECT_EQ(!data.checkPlausible(record(song, level, score)), plausible) << song << " " << level << " " << score;
    }
}

TEST_F(GameDataFixture, CountsMustFitTheChart) {
    const GameData data = GameData::load(dir.path(), 12);
    // This record sits on every limit at once: 12 + 8 uses up the 20 notes, and 12 avoidances and
    // icon 11 are the highest that pass. It must be accepted first, or the refusals below would
    // prove nothing.
    PlayRecord r = record("Shooting Star", "easy", 0);
    r.successes = 12;
    r.failures = 8;  // each of the 20 notes judged once
    r.avoidances = 12;
    r.icon = 11;
    EXPECT_FALSE(data.checkPlausible(r));
    // Each change goes one step over a single limit. With 9 failures, for example, 12 + 9 = 21
    // judgements are more than the 20 notes.
    for (auto change : std::vector<std::function<void(PlayRecord&)>>{
             [](PlayRecord& p) { p.successes = 21; }, [](PlayRecord& p) { p.failures = 9; },
             [](PlayRecord& p) { p.avoidances = 13; }, [](PlayRecord& p) { p.icon = 12; }}) {
        // A new copy each time keeps the changes from adding up.
        PlayRecord changed = r;
        change(changed);
        EXPECT_TRUE(data.checkPlausible(changed));
    }
}

TEST_F(GameDataFixture, EarningsUseBothRatesAndTruncate) {
    const GameData data = GameData::load(dir.path(), 12);
    PlayRecord r = record("Shooting Star", "easy", 333);
    r.bonus = 0;
    r.costume = 1;                      // 1.5
    r.background = 2;                   // 3.0
    // 333 x 1.5 x 3.0 = 1498.5, and the half is dropped, not rounded up.
    EXPECT_EQ(data.earnings(r), 1498);  // 1498.5
    r.bonus = 100000;
    // The bonus is added before the rates apply: (333 + 100000) x 4.5 = 451498.5.
    EXPECT_EQ(data.earnings(r), 451498);
    // The last costume and the last background: the rate lists hold 11 and 10 entries, counted
    // from 0. Their rates multiply to 1 here, so the sum comes back unchanged.
    r.costume = 10;
    r.background = 9;
    EXPECT_EQ(data.earnings(r), 100333);
}

TEST_F(GameDataFixture, BrokenContentStopsTheStart) {
    // Each row puts one bad file into assets that are otherwise good: a rate list that is too
    // short, a rate that is text or negative, text that is not JSON, a song list that is empty,
    // unnamed or under another key, and charts whose notes are missing or empty.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"data/rates.json", R"({"clothRate":[1,1,1],"backgroundRate":[1,1,1,1,1,1,1,1,1,1]})"},
        {"data/rates.json", R"({"clothRate":[1,1,1,1,1,1,1,1,1,1,"x"],"backgroundRate":[1,1,1,1,1,1,1,1,1,1]})"},
        {"data/rates.json", R"({"clothRate":[1,1,1,1,1,1,1,1,1,1,-1],"backgroundRate":[1,1,1,1,1,1,1,1,1,1]})"},
        {"data/rates.json", "not json"},
        {"Music/MusicList.json", R"({"musicList":[]})"},
        {"Music/MusicList.json", R"({"musicList":[{"name":""}]})"},
        {"Music/MusicList.json", R"({"songs":[]})"},
        {"Charts/Chart_0.json", R"({"title":"Shooting Star","level":"easy"})"},
        {"Charts/Chart_1.json", R"({"title":"Shooting Star","level":"easy","notes":[]})"},
        {"Charts/Chart_1000.json", R"({"title":"Shooting Star","level":"easy","notes":[]})"},
    };
    for (const auto& [file, text] : broken) {
        // A folder of its own for each row, so that the throw cannot come from the file of an
        // earlier row.
        bptest::TempDir other;
        bptest::writeFixtureAssets(other.path());
        std::ofstream(other.path() / file) << text;
        EXPECT_THROW(GameData::load(other.path(), 12), std::runtime_error) << file << ": " << text;
    }
    // A folder with no content at all must stop the load too.
    bptest::TempDir empty;
    EXPECT_THROW(GameData::load(empty.path(), 12), std::runtime_error);
}

}  // namespace
}  // namespace bpserver
