/*
 * Checks the seeded random generator through properties of many draws rather than through fixed
 * expected numbers. The generator's state is shared by all its static calls, so the tests that
 * sample it set a seed first and their outcome repeats from run to run. Integer ranges exclude
 * their upper bound, while float ranges and value() may return it.
 */
#include "platform/device/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using bp::Random;

// A mix of every kind of draw, so a kind that ignores the seed shows up.
std::vector<float> drawMix() {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        // Whole numbers below 1000 convert to float exactly, so different draws stay different in
        // the mix.
        draws.push_back(static_cast<float>(Random::range(0, 1000)));
        draws.push_back(Random::range(-5.0f, 5.0f));
        draws.push_back(Random::value());
    }
    return draws;
}

TEST(Random, TheSameSeedRepeatsTheSequence) {
    Random::seed(42);
    const auto first = drawMix();
    Random::seed(7);
    const auto other = drawMix();
    // Seeding again must discard the state that both earlier mixes left behind, otherwise the
    // third mix would continue the second.
    Random::seed(42);
    EXPECT_EQ(drawMix(), first);
    EXPECT_NE(other, first);
}

TEST(Random, IntRangesStayInBoundsAndReachBothEnds) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 2}, {-2, 3}, {5, 6}, {-10, -7}, {0, 10}};
    Random::seed(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int> seen;
        // The widest case has ten values, so 2000 draws leave practically no chance of missing
        // one.
        for (int i = 0; i < 2000; ++i) {
            const int draw = Random::range(c.min, c.max);
            ASSERT_GE(draw, c.min);
            ASSERT_LT(draw, c.max);
            seen.insert(draw);
        }
        // Every draw was already checked against the bounds, so a full count means each value came
        // up: for -2 and 3 these are the five values -2 to 2.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
    }
}

TEST(Random, TheWidestIntRangeDoesNotOverflow) {
    Random::seed(3);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int. Draws of both signs
        // show that the range did not collapse to one side.
        const int draw = Random::range(INT_MIN, INT_MAX);
        ASSERT_LT(draw, INT_MAX);
        negative = negative || draw < 0;
        positive = positive || draw > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, AnEmptyIntRangeGivesItsMinimum) {
    EXPECT_EQ(Random::range(5, 5), 5);
    // Reversed integer bounds count as empty and give the first argument; they are not swapped,
    // unlike the float bounds below.
    EXPECT_EQ(Random::range(5, 2), 5);
    EXPECT_EQ(Random::range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FloatDrawsStayBetweenTheirBounds) {
    struct Case {
        float a;
        float b;
    };
    // Near 1000 neighbouring floats lie about 0.00006 apart, so the fourth case has only some 17
    // possible values. The last two cases cover reversed and equal bounds.
    const Case cases[] = {{0.0f, 1.0f},         {-3.5f, 2.25f}, {0.1f, 0.3f},
                          {1000.0f, 1000.001f}, {4.0f, -4.0f},  {2.0f, 2.0f}};
    Random::seed(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        // Each extreme starts at the opposite bound, so the first draw already moves both to a
        // real value.
        float seenLow = high;
        float seenHigh = low;
        for (int i = 0; i < 5000; ++i) {
            const float draw = Random::range(c.a, c.b);
            ASSERT_GE(draw, low);
            ASSERT_LE(draw, high);
            seenLow = std::min(seenLow, draw);
            seenHigh = std::max(seenHigh, draw);
        }
        // Draws spread over the range instead of sitting at one point.
        EXPECT_LE(seenLow - low, (high - low) * 0.01f);
        // For -3.5 to 2.25 the margin is 0.0575. For equal bounds it is zero, which the single
        // possible draw meets exactly.
        EXPECT_LE(high - seenHigh, (high - low) * 0.01f);
    }
}

TEST(Random, ValuesLieInTheUnitInterval) {
    Random::seed(11);
    double sum = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 20000 even draws strays by about 0.002, so 0.02 leaves wide room while still
    // catching a lopsided spread.
    EXPECT_NEAR(sum / draws, 0.5, 0.02);
}

}  // namespace
