#pragma once
// A whole performance judged from its chart and its taps alone: what the
// game counted while it was played, and what the server checks.
#include <vector>

#include "rules/Judge.h"
#include "rules/Level.h"
#include "rules/Score.h"

namespace rules {

struct PerformanceResult {
    Tally tally;
    bool cleared = false;
    double finalScore = 0;  // after the level multiplier and the combo reward
};

// Taps in the order they were played; each is judged at its song time less
// `inputOffset`; the notes left open at the end are missed.
PerformanceResult JudgePerformance(const std::vector<ChartNote>& notes, Level level, const std::vector<Tap>& taps,
                                   SongTime inputOffset);

}  // namespace rules
