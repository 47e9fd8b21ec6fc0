/*
 * Keeps the running tally of a performance and turns its final score into money.
 */
#include "rules/Score.h"

#include <algorithm>
#include <cmath>

namespace rules {

Tally::Change Tally::add(const Judgement& judgement) {
    Change change;
    switch (judgement.verdict) {
        case Verdict::None: break;
        case Verdict::Success:
            ++successes;
            if (judgement.ojama) ++avoidances;
            maxCombo = std::max(maxCombo, ++combo);
            // stepEnds starts at the lowest SongTime, so the first success scores. After one at
            // tick 10000, a success at 10400 only extends the combo, and one at 10500 scores
            // again.
            if (judgement.at >= stepEnds) {
                score += kStepPoints;
                stepEnds = judgement.at + kStepLength;
                change.stepped = true;
            }
            break;
        case Verdict::Failure:
        case Verdict::Miss:
            ++failures;
            combo = 0;
            fullCombo = false;
            if (judgement.ojama && score > 0) {
                score = std::max(score - kStepPoints, 0);
                change.lowered = true;
            }
            break;
    }
    return change;
}

std::int64_t Earnings(double finalScore, std::int64_t bonusPoints, double clothRate, double houseRate) {
    // Rounding each factor to a whole number first keeps a product such as 1.15 * 100 from falling
    // just under 115. Only the last division truncates.
    const std::int64_t tenths = std::llround(finalScore * 10) + bonusPoints * 10;
    return tenths * std::llround(clothRate * 100) * std::llround(houseRate * 100) / (10 * 100 * 100);
}

}  // namespace rules
