/*
 * Derives a playable chart from the cues left in a score and formats it as JSON. Cues are merged
 * by sixteenth, filtered by level and time, then placed greedily with a minimum gap. The survivors
 * are turned into millisecond timings, and a seeded generator decides which become ojama notes.
 */
#include "audio/Chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "audio/Bar.h"
#include "audio/Random.h"

namespace content {

namespace {

// finestGrid is the highest gridOf level allowed, so 1 keeps bar starts and quarters only.
// arpAndHat admits cues other than kick, snare and melody.
struct Rules {
    int finestGrid;
    int gapFactor;  // times the hard gap
    double ojamaChance;
    bool arpAndHat;
};

Rules rulesFor(Level level) {
    switch (level) {
        case Level::Easy: return {1, 4, 0.15, false};
        case Level::Normal: return {2, 2, 0.3, true};
        case Level::Hard: return {3, 1, 0.45, true};
    }
    return {};
}

// Shortest gap of a hard chart in sixteenths: a power of two, and not
// quicker than a finger can follow.
long hardGapSixteenths(const Score& score) {
    // Doubles the gap until it lasts at least 0.16 seconds. At 120 bpm a sixteenth takes 0.125
    // seconds, so the gap becomes 2. The score must give a positive length for a sixteenth, or the
    // loop cannot end.
    long gap = 1;
    while (gap * score.seconds(0.25) < 0.16) gap *= 2;
    return gap;
}

constexpr double kFirstNoteSeconds = 2.5;
constexpr double kLastNoteMargin = 1.0;

std::string formatNumber(double value) {
    // %g drops trailing zeros and keeps six significant digits, so 120.0 becomes "120" and 128.5
    // stays "128.5".
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string levelName(Level level) {
    switch (level) {
        case Level::Easy: return "easy";
        case Level::Normal: return "normal";
        case Level::Hard: return "hard";
    }
    return "";
}

}  // namespace

std::vector<ChartNote> pickChartNotes(const Score& score, Level level, std::uint64_t seed) {
    Rules rules = rulesFor(level);
    struct Spot {
        bool snare = false, usable = false;
    };
    std::map<long, Spot> spots;  // by sixteenth index
    for (const Cue& cue : score.cues) {
        if (cue.grid > rules.finestGrid) continue;
        bool usable = cue.source == CueSource::Kick || cue.source == CueSource::Snare ||
                      cue.source == CueSource::Melody || rules.arpAndHat;
        // Rounding to a whole sixteenth lets cues from several parts share one spot, which is
        // usable if any of them is and remembers whether a snare was among them.
        Spot& spot = spots[std::lround(cue.beat * 4)];
        spot.usable = spot.usable || usable;
        spot.snare = spot.snare || cue.source == CueSource::Snare;
    }

    // Strong places first (downbeats, then beats, then offbeats), each kept
    // only when it leaves the minimum gap to every note already placed.
    double lastAllowed = score.seconds(score.endBeat) - kLastNoteMargin;
    std::vector<std::pair<int, long>> order;
    for (const auto& [sixteenth, spot] : spots) {
        double t = score.seconds(sixteenth / 4.0);
        if (spot.usable && t >= kFirstNoteSeconds && t <= lastAllowed)
            order.push_back({gridOf(sixteenth % 16), sixteenth});
    }
    std::sort(order.begin(), order.end());
    std::set<long> placed;
    // With a hard gap of 2, Normal needs 4 sixteenths between notes and Easy 8, half a bar.
    long gapSixteenths = hardGapSixteenths(score) * rules.gapFactor;
    for (const auto& [grid, sixteenth] : order) {
        // placed is sorted, so checking the nearest note on each side is enough. With a gap of 4
        // and notes at 16 and 32, 24 is kept but 18 is dropped.
        auto after = placed.lower_bound(sixteenth);
        if (after != placed.end() && *after - sixteenth < gapSixteenths) continue;
        if (after != placed.begin() && sixteenth - *std::prev(after) < gapSixteenths) continue;
        placed.insert(sixteenth);
    }

    // Adding the level gives each difficulty of a song its own random sequence.
    Random rng(seed * 1000003 + static_cast<std::uint64_t>(level));
    std::vector<ChartNote> notes;
    for (long sixteenth : placed) {
        // Snare spots are three times as likely to become ojama: on Hard 0.675 against 0.225.
        double chance = spots[sixteenth].snare ? rules.ojamaChance * 1.5 : rules.ojamaChance * 0.5;
        notes.push_back({std::lround(score.seconds(sixteenth / 4.0) * 1000.0), rng.chance(chance)});
    }
    return notes;
}

std::string chartJson(std::string_view clipName, std::string_view coverName, double bpm, Level level,
                      const std::vector<ChartNote>& notes) {
    // The ordered type keeps keys in the order they are inserted. Both timing and bpm are written
    // as strings, not numbers.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : notes)
        list.push_back({{"type", n.ojama ? "ojama" : "note"}, {"timing", std::to_string(n.timingMs)}});
    nlohmann::ordered_json chart{{"title", std::string(clipName)},
                                 {"bpm", formatNumber(bpm)},
                                 {"level", levelName(level)},
                                 {"cover", std::string(coverName)},
                                 {"notes", list}};
    return chart.dump(1) + "\n";
}

}  // namespace content
