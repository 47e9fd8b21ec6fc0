#pragma once
// A performance's score: 5 points a step, the combo, the clear line, the
// end-of-song bonuses and the money it pays.
#include <cstdint>

#include "rules/Judge.h"
#include "rules/Level.h"

namespace rules {

inline constexpr int kStepPoints = 5;  // a success, and what an obstacle note takes
// A step rises at 100 points a second: successes within its 50 ms add nothing more.
inline constexpr SongTime kStepLength = kStepPoints * 1000 / 100 * kTicksPerMs;
inline constexpr int kComboPoints = 1000;      // per note of the longest combo
inline constexpr int kFullComboBonus = 10000;  // for a song without any failure
inline constexpr int kClearPercent = 55;       // of the score ceiling, before the bonuses

// The counts and the score before the end-of-song bonuses, as judgements come.
struct Tally {
    int successes = 0;  // avoided obstacle notes included
    int failures = 0;   // failed taps and misses
    int avoidances = 0;
    int combo = 0;
    int maxCombo = 0;
    bool fullCombo = true;
    int score = 0;
    SongTime stepEnds = kSongStart;

    struct Change {
        bool stepped = false;  // a success started a score step
        bool lowered = false;  // an obstacle note took points
    };
    Change add(const Judgement& judgement);
};

inline bool Cleared(Level level, int score) { return score * 100 >= kClearPercent * MaxScore(level); }
inline int ComboReward(int maxCombo, bool fullCombo) {
    return maxCombo * kComboPoints + (fullCombo ? kFullComboBonus : 0);
}
// The score after the level multiplier and the combo reward; exact in halves.
inline double FinalScore(Level level, const Tally& tally) {
    return (static_cast<double>(tally.score) * MultiplierTenths(level) +
            10.0 * ComboReward(tally.maxCombo, tally.fullCombo)) /
           10;
}

// What a performance pays: (final score + bonus points) x outfit rate x house
// rate, truncated. The score counts in tenths and the rates in hundredths, so
// the product is exact: 1000 at rates 1.15 and 1.2 pays 1380.
std::int64_t Earnings(double finalScore, std::int64_t bonusPoints, double clothRate, double houseRate);

}  // namespace rules
