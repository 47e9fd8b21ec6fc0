/*
 * Loads reward rates, song titles and charts from the assets, then holds play records against
 * them. A song's place in the music list is its index, and a chart's number is a difficulty value
 * plus that index. A lookup goes from title to song index, then from index and level text to the
 * chart. judge runs checkPlausible first, so its later steps can count on a known chart and on
 * counts that fit its notes; with a performance it then judges the taps and compares. Loading
 * reports errors by throwing, while a refused record comes back as a FieldError naming the form
 * field.
 */
#include "core/GameData.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "rules/Bonus.h"
#include "rules/ChartFile.h"
#include "rules/ChartLimits.h"
#include "rules/Performance.h"
#include "rules/Score.h"

namespace bpserver {
namespace {

using nlohmann::json;

std::string readText(const std::filesystem::path& path);

// Parse failures are rethrown with the path in front, since the parser's own message does not say
// which file the text came from.
json readJson(const std::filesystem::path& path) {
    const std::string text = readText(path);
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw std::runtime_error(path.string() + ": not JSON (" + e.what() + ")");
    }
}

template <std::size_t N>
std::array<double, N> readRates(const json& document, const char* key, const std::filesystem::path& path) {
    // An array of any other length is refused, so every outfit or house number within its range
    // has a rate to index.
    const auto member = document.find(key);
    if (member == document.end() || !member->is_array() || member->size() != N) {
        throw std::runtime_error(path.string() + ": \"" + key + "\" must be an array of " + std::to_string(N) +
                                 " numbers");
    }
    std::array<double, N> rates{};
    for (std::size_t i = 0; i < N; ++i) {
        const json& value = (*member)[i];
        // is_number comes first because get<double> throws a json exception on text or an object,
        // which would escape without the path.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
            value.get<double>() > 1000) {
            throw std::runtime_error(path.string() + ": \"" + key + "\"[" + std::to_string(i) +
                                     "] must be a number from 0 to 1000");
        }
        rates[i] = value.get<double>();
    }
    return rates;
}

// A missing member and one that is not a string both come back as an empty string, so load refuses
// either with the same message as an empty name.
std::string textMember(const json& object, const char* key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

// A record without its taps may come from a game whose score step overshot by the last frame:
// 5 points per hit plus 100 points a second of a frame the engine lets last at most a third of a
// second, under 39 points a hit. On a long chart that passes the level's ceiling.
constexpr std::int64_t kMaxPointsPerHit = 39;
// Added to the song index to form a chart number: song 7 has charts 7, 1007 and 2007. The steps of
// 1000 keep the numbers apart because load takes at most 1000 songs, so the index ends at 999.
constexpr int kDifficultyValues[] = {0, 1000, 2000};

// The highest score a chart can yield, from its level and its number of notes.
std::int64_t maxScoreOf(rules::Level level, std::int64_t notes) {
    // Takes the larger of the level's ceiling and 39 points a note, so for 1000 notes the figure
    // is at least 39000.
    const std::int64_t beforeBonus = std::max<std::int64_t>(rules::MaxScore(level), notes * kMaxPointsPerHit);
    // Multiplying before dividing by 10 keeps the tenths in integer arithmetic: a multiplier of 12
    // tenths turns 39000 into 46800. Combo points and the full-combo bonus are added afterwards,
    // so they are not multiplied.
    return beforeBonus * rules::MultiplierTenths(level) / 10 + notes * rules::kComboPoints + rules::kFullComboBonus;
}

std::string readText(const std::filesystem::path& path) {
    // Binary mode hands the bytes on unchanged, without line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The songs are read before the charts, because songCount_ bounds the chart numbers tried and the
// listed titles must be in place before a chart's own title is compared with them. A failure
// throws, so no partly filled GameData is returned.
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
    // The tests run left to right: operator[] on a const json object needs the key to exist, so
    // contains has to come first.
    if (!list.is_object() || !list.contains("musicList") || !list["musicList"].is_array()) {
        throw std::runtime_error(listPath.string() + ": no \"musicList\" array");
    }
    const json& songs = list["musicList"];
    if (songs.empty() || songs.size() > 1000) throw std::runtime_error(listPath.string() + ": needs 1 to 1000 songs");
    data.songCount_ = songs.size();
    // Several titles may lead to one song, since a chart's title can differ from the listed name.
    // emplace keeps the first entry on a duplicate; only a title already held by another song is
    // an error, because a record names its song by title alone.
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
            // A song need not have all three difficulties. Only a total lack of charts is an
            // error, tested after the loops.
            if (!std::filesystem::exists(chartPath)) continue;
            rules::ChartFile chart;
            try {
                chart = rules::ReadChartFile(readText(chartPath));
            } catch (const std::runtime_error& e) {
                // ReadChartFile is given only the text, so the path is added here.
                throw std::runtime_error(chartPath.string() + ": " + e.what());
            }
            if (const auto problem = rules::CheckChart(chart.notes))
                throw std::runtime_error(chartPath.string() + ": " + *problem);
            // The game posts the chart's own title and level text.
            if (!chart.title.empty()) addTitle(chart.title, static_cast<int>(song), chartPath);
            const rules::Level level = rules::LevelOf(chart.level);
            // Counted before the notes are moved into the entry, because the maximum score needs
            // the number.
            const auto notes = static_cast<std::int64_t>(chart.notes.size());
            Chart entry{difficulty + static_cast<int>(song), level, std::move(chart.notes), maxScoreOf(level, notes)};
            // The key holds the level text as the chart spells it, so two files of one song with
            // equal text collide even though their numbers differ.
            if (!data.charts_.emplace(std::pair{static_cast<int>(song), chart.level}, std::move(entry)).second) {
                throw std::runtime_error(chartPath.string() + ": a second chart of that song with level \"" +
                                         chart.level + "\"");
            }
        }
    }
    if (data.charts_.empty()) throw std::runtime_error("no charts in " + (assetsDir / "Charts").string());
    return data;
}

// On an error `chart` is left as it was. On success it points into charts_, so it is valid only as
// long as that map entry exists.
std::optional<FieldError> GameData::findChart(const PlayRecord& record, const Chart*& chart) const {
    const auto song = songByTitle_.find(record.playMusic);
    if (song == songByTitle_.end()) return FieldError{"playmusic", "unknown song"};
    const auto found = charts_.find({song->second, record.difficulty});
    if (found == charts_.end()) return FieldError{"difficulty", "unknown difficulty for this song"};
    chart = &found->second;
    return std::nullopt;
}

std::optional<FieldError> GameData::checkPlausible(const PlayRecord& record) const {
    const Chart* chart = nullptr;
    if (auto error = findChart(record, chart)) return error;
    const auto notes = static_cast<std::int64_t>(chart->notes.size());
    if (record.score > chart->maxScore) {
        return FieldError{"score", "above the most this chart can yield (" + std::to_string(chart->maxScore) + ")"};
    }
    // Tested before the failures so that notes - successes below cannot be negative. With 100
    // notes and 70 successes, up to 30 failures pass.
    if (record.successes > notes) return FieldError{"numberofsuccesses", "more than the chart's notes"};
    // Every note is judged once: by a success or by a failure.
    if (record.failures > notes - record.successes) {
        return FieldError{"numberoffailures", "more than the chart's notes with the successes"};
    }
    if (record.avoidances > record.successes) return FieldError{"numberofavoidances", "more than the successes"};
    // This limit comes from the count given to load; readPlayRecord bounds the icon only by the
    // 32-bit range.
    if (record.icon >= iconCount_)
        return FieldError{"icon", "out of range (0 to " + std::to_string(iconCount_ - 1) + ")"};
    return std::nullopt;
}

// costume and background index the rate arrays directly, so they must already be in range;
// readPlayRecord limits them to 0..10 and 0..9.
std::int64_t GameData::earnings(const PlayRecord& record) const {
    return rules::Earnings(static_cast<double>(record.score), record.bonus, clothRate_[record.costume],
                           backgroundRate_[record.background]);
}

namespace {

// Returns nothing on equality, so judge can chain calls and stop at the first figure that does not
// match.
std::optional<FieldError> differs(const char* field, std::int64_t claimed, std::int64_t judged) {
    if (claimed == judged) return std::nullopt;
    return FieldError{field, std::to_string(claimed) + " where the performance's taps give " + std::to_string(judged)};
}

}  // namespace

std::variant<GameData::Accepted, FieldError> GameData::judge(const PlayRecord& record, bool rankUnjudged) const {
    if (auto error = checkPlausible(record)) return *error;
    const Chart* chart = nullptr;
    // Cannot fail here, as checkPlausible has just found the same chart; the call is repeated to
    // get the pointer.
    findChart(record, chart);
    if (!record.performance) {
        // With no taps to judge, a bonus above 0 is taken as the sign that the song was cleared.
        const bool cleared = record.bonus > 0;
        return Accepted{earnings(record), rankUnjudged,
                        static_cast<Micros>(rules::ShortestPlayMs(chart->notes, cleared) * 1000)};
    }
    const rules::PlayLog& log = *record.performance;
    // The log names its own chart number, so taps from another song or difficulty are refused
    // before they are held against the wrong notes.
    if (log.chart != chart->number) {
        return FieldError{"performance", "played chart " + std::to_string(log.chart) + ", not chart " +
                                             std::to_string(chart->number) + " of playmusic and difficulty"};
    }
    // Taps with a problem end here, so JudgePerformance gets only those that passed.
    if (auto problem = rules::CheckTaps(chart->notes, log.taps, log.inputOffset))
        return FieldError{"performance", *problem};
    const rules::PerformanceResult judged =
        rules::JudgePerformance(chart->notes, chart->level, log.taps, log.inputOffset);
    if (auto e = differs("numberofsuccesses", record.successes, judged.tally.successes)) return *e;
    if (auto e = differs("numberoffailures", record.failures, judged.tally.failures)) return *e;
    if (auto e = differs("numberofavoidances", record.avoidances, judged.tally.avoidances)) return *e;
    // The score carries the longest combo (1000 points a note) and the full-combo bonus.
    if (auto e = differs("score", record.score, static_cast<std::int64_t>(judged.finalScore))) return *e;
    // Below the clear line both the claimed points and the collected pieces must be zero: a claim
    // of 0 with pieces in the log is refused too.
    if (!judged.cleared && (record.bonus != 0 || log.pieces.count() != 0)) {
        return FieldError{"bonusstageresult", "a bonus stage after a song below the clear line"};
    }
    // readPlayRecord applies the hard level's limit to every record; here the chart's own level
    // sets it.
    if (record.bonus > rules::MostBonusPoints(chart->level)) {
        return FieldError{"bonusstageresult", "above the most the stage can pay (" +
                                                  std::to_string(rules::MostBonusPoints(chart->level)) + ")"};
    }
    // `end` is exclusive: if it is 20, 19 pieces pass and 20 are refused.
    if (log.pieces.count() >= rules::BonusPieceCount(chart->level).end) {
        return FieldError{"performance", "more bonus pieces than the stage launches"};
    }
    // differs words its message for taps, so the text is replaced with one about pieces before the
    // error is returned.
    if (auto e = differs("bonusstageresult", record.bonus, log.pieces.points())) {
        e->problem =
            std::to_string(record.bonus) + " where the pieces collected give " + std::to_string(log.pieces.points());
        return *e;
    }
    // The claimed bonus equals the pieces' points by now, so record.bonus can be used; the score
    // is the judged one, without the cast made for the comparison. The factor 1000 turns
    // milliseconds into Micros.
    return Accepted{rules::Earnings(judged.finalScore, record.bonus, clothRate_[record.costume],
                                    backgroundRate_[record.background]),
                    true, static_cast<Micros>(rules::ShortestPlayMs(chart->notes, judged.cleared) * 1000)};
}

}  // namespace bpserver
