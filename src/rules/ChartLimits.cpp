/*
 * Checks a chart and the taps played on it, stopping at the first problem and naming a bad note or
 * tap by its index from 0. Equal neighbouring times pass both checks. CheckTaps and ShortestPlayMs
 * take the last note as the latest, which holds for notes that CheckChart accepts.
 */
#include "rules/ChartLimits.h"

#include <cmath>

namespace rules {

std::optional<std::string> CheckChart(const std::vector<ChartNote>& notes) {
    if (notes.empty()) return "no notes";
    if (notes.size() > kMostChartNotes) return "more than " + std::to_string(kMostChartNotes) + " notes";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // NaN makes both range comparisons false, so only isfinite stops it.
        if (!std::isfinite(notes[i].timing) || notes[i].timing < 0 || notes[i].timing > kLongestSongMs)
            return "note " + std::to_string(i) + " is due outside the song";
        if (i > 0 && notes[i].timing < notes[i - 1].timing)
            return "note " + std::to_string(i) + " is due before the note ahead of it";
    }
    return std::nullopt;
}

std::optional<std::string> CheckTaps(const std::vector<ChartNote>& notes, const std::vector<Tap>& taps,
                                     SongTime inputOffset) {
    if (std::abs(Ms(inputOffset)) > kMostInputOffsetMs) return "the input offset is beyond the player's setting";
    // With the last note due at 60000 ms, a tap at exactly 70000 ms is still accepted.
    const double songEnd = (notes.empty() ? 0 : notes.back().timing) + kSongTailMs;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (i > 0 && taps[i].at < taps[i - 1].at)
            return "tap " + std::to_string(i) + " comes before the tap ahead of it";
        if (taps[i].at < 0 || Ms(taps[i].at) > songEnd) return "tap " + std::to_string(i) + " lies outside the song";
    }
    return std::nullopt;
}

double ShortestPlayMs(const std::vector<ChartNote>& notes, bool cleared) {
    // A last note at 60000 ms gives 65000 when cleared, 63000 otherwise.
    return kLeadInMs + (notes.empty() ? 0 : notes.back().timing) + (cleared ? kShortestBonusMs : 0);
}

}  // namespace rules
