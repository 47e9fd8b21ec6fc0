// The thirty charts load by the chart rules, reach their score ceilings,
// grow harder with the difficulty and sit on the music they belong to.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/Catalog.h"
#include "content/audio_support.h"
#include "content/content_files.h"

namespace {

using content_test::kAssets;
using nlohmann::json;

// The difficulty is also the offset of the chart's number: song 3 on hard is Chart_2003.json.
struct LevelRule {
    int difficulty;
    const char* name;
    std::size_t notesForCeiling;  // ceiling / score step
};
// Tests index this by level, 0 to 2, and pair it with charts loaded in the same order. The
// ceilings need 40, 100 and 160 notes.
constexpr std::array<LevelRule, 3> kLevels{{{0, "easy", 200 / 5}, {1000, "normal", 500 / 5}, {2000, "hard", 800 / 5}}};

// Accepts only a JSON string of digits with an optional fraction: "120" and "120.5" pass, while
// "-3", ".5", "1e3" and the JSON number 120 give nothing.
std::optional<double> plainNumber(const json& value) {
    if (!value.is_string()) return std::nullopt;
    static const std::regex decimal(R"(^[0-9]+(\.[0-9]+)?$)");
    std::string text = value.get<std::string>();
    if (!std::regex_match(text, decimal)) return std::nullopt;
    return std::stod(text);
}

struct Note {
    double timing;
    bool ojama;
};

struct Chart {
    json doc;
    std::vector<Note> notes;
};

// Loads a chart the way the game does and fails the test on anything it would refuse.
Chart load(int number) {
    Chart chart;
    chart.doc = content_test::readJson(kAssets / ("Charts/Chart_" + std::to_string(number) + ".json"));
    EXPECT_TRUE(chart.doc.is_object());
    for (const char* key : {"title", "bpm", "level", "cover"})
        EXPECT_TRUE(chart.doc.contains(key) && chart.doc[key].is_string()) << number << " " << key;
    // The document is not const, so [] on a missing key adds a null, which plainNumber() turns
    // down and the test reports as a failure.
    EXPECT_TRUE(plainNumber(chart.doc["bpm"])) << number;
    EXPECT_TRUE(chart.doc["notes"].is_array()) << number;
    for (const auto& entry : chart.doc["notes"]) {
        EXPECT_TRUE(entry.is_object());
        EXPECT_TRUE(entry.contains("type") && entry["type"].is_string());
        std::string type = entry.value("type", "");
        EXPECT_TRUE(type == "note" || type == "ojama") << number << " " << type;
        auto timing = plainNumber(entry.value("timing", json()));
        EXPECT_TRUE(timing) << number << " " << entry.dump();
        // An unreadable timing is stored as -1, so the note stays in the list and later fails the
        // check for answerable notes too.
        chart.notes.push_back({timing.value_or(-1), type == "ojama"});
    }
    return chart;
}

// Looks at neighbours only, so it gives the true minimum just for sorted notes; a step backwards
// makes it negative. With fewer than two notes it returns 1e9.
double minimumGap(const std::vector<Note>& notes) {
    double gap = 1e9;
    for (std::size_t i = 1; i < notes.size(); ++i) gap = std::min(gap, notes[i].timing - notes[i - 1].timing);
    return gap;
}

std::size_t ojamaCount(const std::vector<Note>& notes) {
    return std::count_if(notes.begin(), notes.end(), [](const Note& n) { return n.ojama; });
}

// The parameters are the song's index and an index into kLevels, not the difficulty offset.
class EveryChart : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryChart, LoadsSortedAnswerableAndLongEnoughForItsCeiling) {
    auto [song, level] = GetParam();
    const LevelRule& rule = kLevels[level];
    const auto& entry = content::kSongs[song];
    Chart chart = load(rule.difficulty + song);

    EXPECT_EQ(chart.doc["title"], std::string(entry.clipName));
    EXPECT_EQ(chart.doc["cover"], std::string(entry.coverName));
    EXPECT_EQ(chart.doc["level"], rule.name);
    double bpm = plainNumber(chart.doc["bpm"]).value_or(0);
    EXPECT_GE(bpm, 80);
    EXPECT_LE(bpm, 180);

    // Must stay ahead of front(), which needs at least one note.
    ASSERT_FALSE(chart.notes.empty());
    EXPECT_GT(chart.notes.front().timing, 2000);
    // is_sorted lets equal timings through; the gap check after it rules them out.
    EXPECT_TRUE(std::is_sorted(chart.notes.begin(), chart.notes.end(),
                               [](const Note& a, const Note& b) { return a.timing < b.timing; }));
    EXPECT_GT(minimumGap(chart.notes), 0) << "two notes share a timing";
    if (rule.difficulty == 0) {
        EXPECT_GE(minimumGap(chart.notes), 120);
    }

    // Only notes due before the clip ends can be answered.
    double clipMs = audio_test::decodeOgg(kAssets / ("BGM/" + std::string(entry.clipName) + ".ogg")).seconds() * 1000;
    // Timings are in milliseconds. In a 90 second clip a note must fall before 89,800, which
    // leaves 200 to spare. Every note has to qualify, and their number must reach the level's
    // ceiling.
    auto answerable = std::count_if(chart.notes.begin(), chart.notes.end(),
                                    [&](const Note& n) { return n.timing > 0 && n.timing < clipMs - 200; });
    EXPECT_EQ(std::size_t(answerable), chart.notes.size());
    EXPECT_GE(std::size_t(answerable), rule.notesForCeiling);
}

// Ten songs by three levels give thirty tests, one for each chart.
INSTANTIATE_TEST_SUITE_P(Charts, EveryChart, testing::Combine(testing::Range(0, 10), testing::Range(0, 3)));

class EverySong : public testing::TestWithParam<int> {};

TEST_P(EverySong, HigherDifficultiesAreDenserWithMoreObstacles) {
    int song = GetParam();
    std::array<Chart, 3> charts{load(song), load(1000 + song), load(2000 + song)};
    for (int l = 1; l < 3; ++l) {
        EXPECT_GT(charts[l].notes.size(), charts[l - 1].notes.size()) << kLevels[l].name;
        EXPECT_GT(ojamaCount(charts[l].notes), ojamaCount(charts[l - 1].notes)) << kLevels[l].name;
        // The smallest gap may stay equal from one level to the next, whereas the note and
        // obstacle counts must grow.
        EXPECT_LE(minimumGap(charts[l].notes), minimumGap(charts[l - 1].notes)) << kLevels[l].name;
    }
    EXPECT_GT(ojamaCount(charts[0].notes), 0u);
    // The tempos are compared as JSON strings, so "120" and "120.0" would count as different.
    for (const auto& c : charts) EXPECT_EQ(c.doc["bpm"], charts[0].doc["bpm"]);
}

// Onsets that aubio hears in the rendered clip, in milliseconds.
std::vector<double> detectedOnsets(const std::string& clip) {
    int code = 0;
    std::string out = audio_test::run({"aubioonset", "-i", (kAssets / ("BGM/" + clip + ".ogg")).string()}, code);
    EXPECT_EQ(code, 0);
    std::vector<double> onsets;
    std::istringstream lines(out);
    // Reads one number after another, in seconds, and stops at the end or at the first word that
    // is not a number.
    for (double seconds; lines >> seconds;) onsets.push_back(seconds * 1000);
    return onsets;
}

TEST_P(EverySong, ChartNotesSitOnTheOnsetsOfTheMusic) {
    int song = GetParam();
    auto onsets = detectedOnsets(std::string(content::kSongs[song].clipName));
    ASSERT_FALSE(onsets.empty());
    for (const auto& rule : kLevels) {
        Chart chart = load(rule.difficulty + song);
        std::vector<double> distance;
        for (const auto& note : chart.notes) {
            // The nearest onset is either the first one at or after the note or the one before it.
            // With onsets at 1000 and 1500, a note at 1480 is 20 from the later and 480 from the
            // earlier, so d is 20. The search relies on onsets in rising order.
            auto after = std::lower_bound(onsets.begin(), onsets.end(), note.timing);
            double d = 1e9;
            if (after != onsets.end()) d = *after - note.timing;
            if (after != onsets.begin()) d = std::min(d, note.timing - *std::prev(after));
            distance.push_back(d);
        }
        ASSERT_FALSE(distance.empty());
        // Places the median at the middle index without sorting the rest. Judging by the median
        // tolerates stray notes: of 101 distances, at least 51 must be under 15 ms.
        std::nth_element(distance.begin(), distance.begin() + distance.size() / 2, distance.end());
        EXPECT_LT(distance[distance.size() / 2], 15.0) << rule.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Songs, EverySong, testing::Range(0, 10));

}  // namespace
