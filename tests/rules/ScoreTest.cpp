// Score steps, obstacle penalties, the clear line, the end-of-song bonuses
// and the money a performance pays.
#include <gtest/gtest.h>

#include "rules/Score.h"

namespace {

using rules::FromMs;
using rules::Judgement;
using rules::Level;
using rules::Verdict;

// The note index is 0 in every judgement built here; the tests vary only the verdict, the time and
// the kind.
Judgement At(Verdict verdict, double ms, bool ojama = false) { return {verdict, 0, ojama, FromMs(ms)}; }

TEST(Score, ASuccessStepsFivePointsAndSuccessesWithinTheStepAddNothing) {
    struct Case {
        const char* name;
        std::vector<Judgement> judgements;
        int score;
    };
    // Successes 20 ms apart share one step and those 50 ms apart do not. In the obstacle row, 5 +
    // 5 - 5 leaves 5. A penalty at zero is not carried over, so the next success still gives 5.
    const Case cases[] = {
        {"one success", {At(Verdict::Success, 1000)}, 5},
        {"20 ms apart", {At(Verdict::Success, 1000), At(Verdict::Success, 1020)}, 5},
        {"50 ms apart", {At(Verdict::Success, 1000), At(Verdict::Success, 1050)}, 10},
        {"obstacle failure takes five",
         {At(Verdict::Success, 1000), At(Verdict::Success, 2000), At(Verdict::Failure, 3000, true)},
         5},
        {"obstacle miss at zero changes nothing", {At(Verdict::Miss, 1000, true), At(Verdict::Success, 2000)}, 5},
        {"a normal note's failure takes nothing", {At(Verdict::Success, 1000), At(Verdict::Failure, 2000)}, 5},
    };
    for (const Case& c : cases) {
        rules::Tally tally;
        for (const Judgement& j : c.judgements) tally.add(j);
        EXPECT_EQ(tally.score, c.score) << c.name;
    }
}

TEST(Score, CombosCountSuccessesBetweenFailures) {
    rules::Tally tally;
    // The combo runs 1, 2, 0, 1, 0 here, since a miss breaks it as a failure does, and the
    // obstacle success below makes it 1 again. All five share one time, which limits the score but
    // not the counts.
    for (Verdict v : {Verdict::Success, Verdict::Success, Verdict::Miss, Verdict::Success, Verdict::Failure})
        tally.add(At(v, 1000));
    tally.add(At(Verdict::Success, 9000, true));
    EXPECT_EQ(tally.maxCombo, 2);
    EXPECT_EQ(tally.combo, 1);
    EXPECT_EQ(tally.successes, 4);
    EXPECT_EQ(tally.failures, 2);
    EXPECT_EQ(tally.avoidances, 1);
    EXPECT_FALSE(tally.fullCombo);
}

TEST(Score, TheClearLineAndTheEndOfSongBonuses) {
    struct Case {
        Level level;
        int score, maxCombo;
        bool fullCombo, cleared;
        double finalScore;
    };
    // The final score is the score times the level's factor, plus 1000 for each note of the best
    // combo, plus 10000 for a full combo. The second row, 200 * 1.1 + 12000 = 12220, shows that
    // the bonus is paid without a clear.
    const Case cases[] = {
        {Level::Hard, 500, 40, true, true, 500 * 1.2 + 40 * 1000 + 10000},
        {Level::Normal, 200, 12, false, false, 220 + 12 * 1000},
        {Level::Normal, 275, 1, true, true, 302.5 + 1000 + 10000},
        {Level::Easy, 110, 0, false, true, 110},
        {Level::Easy, 105, 0, false, false, 105},
        {Level::Other, 110, 3, false, true, 3110},
    };
    for (const Case& c : cases) {
        rules::Tally tally;
        tally.score = c.score;
        tally.maxCombo = c.maxCombo;
        tally.fullCombo = c.fullCombo;
        EXPECT_EQ(rules::Cleared(c.level, c.score), c.cleared) << c.score;
        EXPECT_EQ(rules::FinalScore(c.level, tally), c.finalScore) << c.score;
    }
}

TEST(Score, EarningsAreTheExactProductTruncated) {
    struct Case {
        double score;
        std::int64_t bonus;
        float cloth, house;
        std::int64_t money;
    };
    // In the third row, 802.5 * 1.1 is 882.75, and the fraction is dropped. In the fourth,
    // 5911302.5 * 2.2 * 4 is exactly 52019462, but the float nearest to 2.2 is slightly larger and
    // would give 52019463, so the factors have to count as the decimals they were written as.
    const Case cases[] = {
        {1000, 0, 1.15f, 1.2f, 1380},  {12220, 0, 1.5f, 2.0f, 36660},
        {302.5, 500, 1.1f, 1.0f, 882}, {11302.5, 5'900'000, 2.2f, 4.0f, 52'019'462},
        {0, 0, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rules::Earnings(c.score, c.bonus, c.cloth, c.house), c.money) << c.score;
}

}  // namespace
