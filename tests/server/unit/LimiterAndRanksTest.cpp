// The sliding window of the ranking limit, and competition ranks.
#include <gtest/gtest.h>

#include "core/Ranking.h"
#include "core/SlidingWindowLimiter.h"

namespace bpserver {
namespace {

constexpr Micros kSecond = kMicrosPerSecond;

// acquire returns nothing when it lets a request through, and otherwise the microseconds until the
// key may try again.
TEST(SlidingWindowLimiter, AllowsAtMostTheLimitInAnyWindow) {
    SlidingWindowLimiter limiter(3, 60 * kSecond);
    EXPECT_FALSE(limiter.acquire("a", 0));
    EXPECT_FALSE(limiter.acquire("a", 10 * kSecond));
    EXPECT_FALSE(limiter.acquire("a", 20 * kSecond));
    // The oldest of the three requests, at 0, leaves the window at 60 s, so 30 s remain. Exactly
    // at 60 s it no longer counts.
    EXPECT_EQ(limiter.acquire("a", 30 * kSecond), 30 * kSecond);
    EXPECT_FALSE(limiter.acquire("b", 30 * kSecond));
    EXPECT_EQ(limiter.acquire("a", 60 * kSecond - 1), 1);
    EXPECT_FALSE(limiter.acquire("a", 60 * kSecond));
    // A refused request is not counted.
    EXPECT_EQ(limiter.acquire("a", 61 * kSecond), 9 * kSecond);
    EXPECT_FALSE(limiter.acquire("a", 70 * kSecond));
}

TEST(SlidingWindowLimiter, ZeroMeansNoLimit) {
    SlidingWindowLimiter limiter(0, 60 * kSecond);
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(limiter.acquire("a", 0));
}

TEST(SlidingWindowLimiter, KeysLongIdleAreForgottenWithoutLosingLiveOnes) {
    SlidingWindowLimiter limiter(1, 60 * kSecond);
    EXPECT_FALSE(limiter.acquire("live", 0));
    // These 5000 keys arrive within the first 5 milliseconds. However many there are, the request
    // of "live" at 0 must still count at 10 s.
    for (int i = 0; i < 5000; ++i) EXPECT_FALSE(limiter.acquire(std::string("k").append(std::to_string(i)), i));
    EXPECT_TRUE(limiter.acquire("live", 10 * kSecond));
}

TEST(Ranks, TiedTotalsShareTheRankAndTheNextRankSkips) {
    std::vector<RankingRow> rows(6);
    const std::int64_t totals[] = {900, 500, 500, 500, 100, 0};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].total = totals[i];
    assignRanks(rows);
    // Three rows share rank 2, and the next one has four rows ahead of it, so its rank is 5.
    const std::int64_t ranks[] = {1, 2, 2, 2, 5, 6};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, ranks[i]) << i;
}

TEST(Ranks, RowsAreObjectsOfStrings) {
    // Numbers are written as strings and the quote in the name is escaped. Keys and their order
    // are compared exactly, the spelling "costume_suesd" included.
    RankingRow row{3, "a\"b", 12, 4, 5, 6, 7};
    EXPECT_EQ(rankingJson({row}), R"([{"ranking":"3","user_name":"a\"b","total_score":"12","background_setting":"4",)"
                                  R"("costume_suesd":"5","play_count":"6","icon":"7"}])");
    EXPECT_EQ(rankingJson({}), "[]");
}

}  // namespace
}  // namespace bpserver
