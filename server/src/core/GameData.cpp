#include "core/GameData.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace bpserver {
namespace {

using nlohmann::json;

json readJson(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        throw std::runtime_error(path.string() + ": not JSON (" + e.what() + ")");
    }
}

template <std::size_t N>
std::array<double, N> readRates(const json& document, const char* key, const std::filesystem::path& path) {
    const auto member = document.find(key);
    if (member == document.end() || !member->is_array() || member->size() != N) {
        throw std::runtime_error(path.string() + ": \"" + key + "\" must be an array of " + std::to_string(N) + " numbers");
    }
    std::array<double, N> rates{};
    for (std::size_t i = 0; i < N; ++i) {
        const json& value = (*member)[i];
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
            value.get<double>() > 1000) {
            throw std::runtime_error(path.string() + ": \"" + key + "\"[" + std::to_string(i) +
                                     "] must be a number from 0 to 1000");
        }
        rates[i] = value.get<double>();
    }
    return rates;
}

std::string textMember(const json& object, const char* key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

// Before its bonuses a score rises 5 points per hit plus the overshoot of the frame that ends the
// step, 100 points a second of a frame the engine lets last at most a third of a second: under 39
// points a hit. On a long chart that passes the level's ceiling.
constexpr std::int64_t kMaxPointsPerHit = 39;
constexpr std::int64_t kComboPointsPerNote = 1000;
constexpr std::int64_t kFullComboBonus = 10000;
constexpr int kDifficultyValues[] = {0, 1000, 2000};

}  // namespace

GameData::ChartLimits GameData::limitsOf(const std::string& level, std::int64_t notes) {
    std::int64_t ceiling = 200;
    std::int64_t multiplierTenths = 10;
    if (level == "normal") {
        ceiling = 500;
        multiplierTenths = 11;
    } else if (level == "hard") {
        ceiling = 800;
        multiplierTenths = 12;
    }
    const std::int64_t beforeBonus = std::max(ceiling, notes * kMaxPointsPerHit);
    return {beforeBonus * multiplierTenths / 10 + notes * kComboPointsPerNote + kFullComboBonus, notes};
}

GameData GameData::load(const std::filesystem::path& assetsDir, std::int64_t iconCount) {
    GameData data;
    data.iconCount_ = iconCount;

    const auto ratesPath = assetsDir / "data" / "rates.json";
    const json rates = readJson(ratesPath);
    if (!rates.is_object()) throw std::runtime_error(ratesPath.string() + ": not a JSON object");
    data.clothRate_ = readRates<kOutfitCount>(rates, "clothRate", ratesPath);
    data.backgroundRate_ = readRates<kHouseCount>(rates, "backgroundRate", ratesPath);

    const auto listPath = assetsDir / "Music" / "MusicList.json";
    const json list = readJson(listPath);
    if (!list.is_object() || !list.contains("musicList") || !list["musicList"].is_array()) {
        throw std::runtime_error(listPath.string() + ": no \"musicList\" array");
    }
    const json& songs = list["musicList"];
    if (songs.empty() || songs.size() > 1000) throw std::runtime_error(listPath.string() + ": needs 1 to 1000 songs");
    data.songCount_ = songs.size();
    auto addTitle = [&](const std::string& title, int song, const std::filesystem::path& from) {
        const auto [at, added] = data.songByTitle_.emplace(title, song);
        if (!added && at->second != song) {
            throw std::runtime_error(from.string() + ": the title \"" + title + "\" belongs to two songs");
        }
    };
    for (std::size_t i = 0; i < songs.size(); ++i) {
        const std::string name = songs[i].is_object() ? textMember(songs[i], "name") : std::string();
        if (name.empty()) throw std::runtime_error(listPath.string() + ": song " + std::to_string(i) + " has no name");
        addTitle(name, static_cast<int>(i), listPath);
    }

    for (int difficulty : kDifficultyValues) {
        for (std::size_t song = 0; song < data.songCount_; ++song) {
            const auto chartPath =
                assetsDir / "Charts" / ("Chart_" + std::to_string(difficulty + static_cast<int>(song)) + ".json");
            if (!std::filesystem::exists(chartPath)) continue;
            const json chart = readJson(chartPath);
            if (!chart.is_object() || !chart.contains("notes") || !chart["notes"].is_array()) {
                throw std::runtime_error(chartPath.string() + ": no \"notes\" array");
            }
            // The game posts the chart's own title and level text.
            const std::string title = textMember(chart, "title");
            if (!title.empty()) addTitle(title, static_cast<int>(song), chartPath);
            const std::string level = textMember(chart, "level");
            const auto notes = static_cast<std::int64_t>(chart["notes"].size());
            if (!data.charts_.emplace(std::pair{static_cast<int>(song), level}, limitsOf(level, notes)).second) {
                throw std::runtime_error(chartPath.string() + ": a second chart of that song with level \"" + level + "\"");
            }
        }
    }
    if (data.charts_.empty()) throw std::runtime_error("no charts in " + (assetsDir / "Charts").string());
    return data;
}

std::optional<FieldError> GameData::checkPlausible(const PlayRecord& record) const {
    const auto song = songByTitle_.find(record.playMusic);
    if (song == songByTitle_.end()) return FieldError{"playmusic", "unknown song"};
    const auto chart = charts_.find({song->second, record.difficulty});
    if (chart == charts_.end()) return FieldError{"difficulty", "unknown difficulty for this song"};
    const ChartLimits& limits = chart->second;
    if (record.score > limits.maxScore) {
        return FieldError{"score", "above the most this chart can yield (" + std::to_string(limits.maxScore) + ")"};
    }
    if (record.successes > limits.notes) return FieldError{"numberofsuccesses", "more than the chart's notes"};
    // Every note is judged once: by a success or by a failure.
    if (record.failures > limits.notes - record.successes) {
        return FieldError{"numberoffailures", "more than the chart's notes with the successes"};
    }
    if (record.avoidances > record.successes) return FieldError{"numberofavoidances", "more than the successes"};
    if (record.icon >= iconCount_) return FieldError{"icon", "out of range (0 to " + std::to_string(iconCount_ - 1) + ")"};
    return std::nullopt;
}

std::int64_t GameData::earnings(const PlayRecord& record) const {
    const double money = static_cast<double>(record.score + record.bonus) * clothRate_[record.costume] *
                         backgroundRate_[record.background];
    return static_cast<std::int64_t>(std::trunc(money));
}

}  // namespace bpserver
