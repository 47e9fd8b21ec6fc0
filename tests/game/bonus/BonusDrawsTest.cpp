// The stage's random draws: how many pieces a difficulty gives and which
// kind each piece is.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/bonus/BonusManager.h"
#include "platform/device/Random.h"

namespace {

// Both bounds are counts that must actually occur, so highest is one below the draw's upper bound.
struct CountCase {
    std::string difficulty;
    int lowest;
    int highest;
};

class PieceCounts : public ::testing::TestWithParam<CountCase> {};

// The widest range, 30 to 59, has 30 values, so 5000 draws practically cannot miss either end. The
// starting values lie outside all the ranges and are replaced by the first draw.
TEST_P(PieceCounts, CoverTheRangeAndNeverReachTheUpperBound) {
    const CountCase& c = GetParam();
    bp::Random::seed(7);
    int seenLow = 1000, seenHigh = -1;
    for (int i = 0; i < 5000; ++i) {
        const int count = BonusManager::CoinCountFor(c.difficulty, 20);
        ASSERT_GE(count, c.lowest) << c.difficulty;
        ASSERT_LE(count, c.highest) << c.difficulty;
        seenLow = std::min(seenLow, count);
        seenHigh = std::max(seenHigh, count);
    }
    EXPECT_EQ(seenLow, c.lowest);
    EXPECT_EQ(seenHigh, c.highest);
}

// With a base of 20, "hard" adds 10 to 39. An empty or differently capitalised difficulty matches
// none and gives the base alone.
INSTANTIATE_TEST_SUITE_P(Difficulties, PieceCounts,
                         ::testing::Values(CountCase{"easy", 20, 29}, CountCase{"normal", 25, 44},
                                           CountCase{"hard", 30, 59}, CountCase{"", 20, 20},
                                           CountCase{"Hard", 20, 20}));

// Tests both sides of each limit: rolls 1 to 70 are coins, the next 25 cash and the last five
// cashs.
TEST(PieceKinds, RollBoundaries) {
    using K = BonusManager::Kind;
    const std::array<std::pair<int, K>, 6> table{
        {{1, K::Coin}, {70, K::Coin}, {71, K::Cash}, {95, K::Cash}, {96, K::Cashs}, {100, K::Cashs}}};
    for (const auto& [roll, kind] : table) EXPECT_EQ(BonusManager::KindOfRoll(roll), kind) << roll;
}

TEST(PieceKinds, AreDrawnSeventyTwentyFiveFiveInAHundred) {
    bp::Random::seed(11);
    constexpr int draws = 200000;
    std::array<int, 3> counts{};
    // Uses the kind's numeric value as an index, so the expected shares below depend on the order
    // coin, cash, cashs.
    for (int i = 0; i < draws; ++i) ++counts[static_cast<int>(BonusManager::DrawKind())];
    // About five standard deviations around each share.
    EXPECT_NEAR(counts[0], 0.70 * draws, 1100);
    EXPECT_NEAR(counts[1], 0.25 * draws, 1000);
    EXPECT_NEAR(counts[2], 0.05 * draws, 500);
}

}  // namespace
