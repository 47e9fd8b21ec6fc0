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

#include "core/PlayRecord.h"

namespace bpserver {

class GameData {
public:
    // Reads data/rates.json, Music/MusicList.json and Charts/Chart_<n>.json.
    // Throws std::runtime_error naming the file that is missing or malformed.
    static GameData load(const std::filesystem::path& assetsDir, std::int64_t iconCount);

    // Song, difficulty and the counts a performance of that chart can reach.
    std::optional<FieldError> checkPlausible(const PlayRecord& record) const;

    // The money the game paid for the performance: (score + bonus) x outfit rate x house rate, truncated.
    std::int64_t earnings(const PlayRecord& record) const;

    std::size_t songCount() const { return songCount_; }
    std::size_t chartCount() const { return charts_.size(); }

private:
    struct ChartLimits {
        std::int64_t maxScore = 0;
        std::int64_t notes = 0;
    };
    // The highest score a chart can yield, from its level text and its number of notes.
    static ChartLimits limitsOf(const std::string& level, std::int64_t notes);

    std::array<double, kOutfitCount> clothRate_{};
    std::array<double, kHouseCount> backgroundRate_{};
    std::size_t songCount_ = 0;
    std::int64_t iconCount_ = 0;
    std::unordered_map<std::string, int> songByTitle_;
    std::map<std::pair<int, std::string>, ChartLimits> charts_;  // (song index, level text)
};

}  // namespace bpserver
