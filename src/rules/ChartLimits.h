#pragma once
// What a chart may hold, what taps a performance of it can carry, and how
// long playing it takes at the least.
#include <optional>
#include <string>
#include <vector>

#include "rules/Judge.h"

namespace rules {

inline constexpr std::size_t kMostChartNotes = 4096;
inline constexpr double kLongestSongMs = 3600 * 1000;
// A song's music goes on after its last note for less than this.
inline constexpr double kSongTailMs = 10000;
// The input offset a player can set, either way.
inline constexpr double kMostInputOffsetMs = 1000;
// The performance waits this long before the music starts.
inline constexpr double kLeadInMs = 3000;
// The bonus stage takes at least this long before its first piece flies.
inline constexpr double kShortestBonusMs = 2000;

// What keeps the notes from being a chart: none, too many, a timing out of
// the song or before the note ahead of it. Nothing when they are one.
std::optional<std::string> CheckChart(const std::vector<ChartNote>& notes);

// What keeps taps from being a performance of the chart: an offset beyond
// the player's setting, a tap before the one ahead of it, a tap outside the song.
std::optional<std::string> CheckTaps(const std::vector<ChartNote>& notes, const std::vector<Tap>& taps,
                                     SongTime inputOffset);

// The least time from one performance's record to the next one's: the lead-in,
// the song up to its last note, and the bonus stage after a cleared song.
double ShortestPlayMs(const std::vector<ChartNote>& notes, bool cleared);

}  // namespace rules
