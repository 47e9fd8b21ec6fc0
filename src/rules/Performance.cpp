/*
 * Replays the taps through a fresh Judge into one Tally, then works out the clear and the final
 * score from it.
 */
#include "rules/Performance.h"

namespace rules {

PerformanceResult JudgePerformance(const std::vector<ChartNote>& notes, Level level, const std::vector<Tap>& taps,
                                   SongTime inputOffset) {
    PerformanceResult result;
    Judge judge(notes);
    auto count = [&](const Judgement& judgement) { result.tally.add(judgement); };
    // Overdue misses reach count inside tap(), before the tap's own judgement, so a miss breaks
    // the combo before a later success extends it.
    for (const Tap& tap : taps) count(judge.tap(tap.button, tap.at - inputOffset, count));
    judge.finish(count);
    result.cleared = Cleared(level, result.tally.score);
    result.finalScore = FinalScore(level, result.tally);
    return result;
}

}  // namespace rules
