#pragma once
// Song time as the judge and the play record carry it: whole tenths of a
// millisecond, so a recorded tap replays to exactly the judged time.
#include <cmath>
#include <cstdint>
#include <limits>

namespace rules {

using SongTime = std::int32_t;

inline constexpr SongTime kTicksPerMs = 10;
inline constexpr SongTime kSongStart = std::numeric_limits<SongTime>::min();

inline SongTime FromMs(double ms) { return static_cast<SongTime>(std::lround(ms * kTicksPerMs)); }
inline double Ms(SongTime t) { return static_cast<double>(t) / kTicksPerMs; }

}  // namespace rules
