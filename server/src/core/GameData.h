#pragma once
// What the server knows of the game's content, read from the same assets the
// game ships: the reward rates, the song titles and every chart's limits.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/Clock.h"
#include "core/PlayRecord.h"
#include "rules/Judge.h"
#include "rules/Level.h"

namespace bpserver {

class GameData {
public:
    // Reads data/rates.json, Music/MusicList.json and Charts/Chart_<n>.json.
    // Throws std::runtime_error naming the file that is missing or malformed.
    static GameData load(const std::filesystem::path& assetsDir, std::int64_t iconCount);

    // Song, difficulty and the counts a performance of that chart can reach.
    std::optional<FieldError> checkPlausible(const PlayRecord& record) const;

    // The money the game paid for the figures the record claims: (score + bonus) x outfit rate x
    // house rate, truncated.
    std::int64_t earnings(const PlayRecord& record) const;

    // What the server makes of a plausible record.
    struct Accepted {
        std::int64_t earnings = 0;
        bool ranked = false;      // counted in the rankings
        Micros shortestPlay = 0;  // the least time a performance of this chart takes to play
    };
    // A record with its performance is judged again from its taps against the server's own copy
    // of the chart: the counts, the score and the bonus must be what the taps and pieces give,
    // and the earnings come from the judged figures. A record without one is kept but ranked only
    // when `rankUnjudged`, with the earnings of its claimed figures.
    std::variant<Accepted, FieldError> judge(const PlayRecord& record, bool rankUnjudged) const;

    std::size_t songCount() const { return songCount_; }
    std::size_t chartCount() const { return charts_.size(); }

private:
    struct Chart {
        int number = 0;  // difficulty value + song index
        rules::Level level = rules::Level::Other;
        std::vector<rules::ChartNote> notes;
        std::int64_t maxScore = 0;  // the highest score its notes can yield
    };
    // Nothing when the record names a chart; the chart comes back through `chart`.
    std::optional<FieldError> findChart(const PlayRecord& record, const Chart*& chart) const;

    std::array<double, kOutfitCount> clothRate_{};
    std::array<double, kHouseCount> backgroundRate_{};
    std::size_t songCount_ = 0;
    std::int64_t iconCount_ = 0;
    std::unordered_map<std::string, int> songByTitle_;
    std::map<std::pair<int, std::string>, Chart> charts_;  // (song index, level text)
};

}  // namespace bpserver
