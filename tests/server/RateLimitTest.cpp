// One record per user id per the time its performance takes, 120 ranking requests a minute per address; then 429 with
// Retry-After.
#include <gtest/gtest.h>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

// Each TEST_P below runs once per backend, so both stores must count the limits alike.
class RateLimit : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, RateLimit, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

// Gives -1 when the header is absent, a value no expected wait can equal, so the comparison fails
// instead of the lookup.
int retryAfter(const Reply& reply) {
    const auto header = reply.headers.find("Retry-After");
    return header == reply.headers.end() ? -1 : std::stoi(header->second);
}

TEST_P(RateLimit, OneRecordPerUserIdPerTheTimeItsPerformanceTakes) {
    TestServer::Config config;
    config.backend = GetParam();
    config.paceRecords = true;
    TestServer server(config);
    ASSERT_EQ(server.postRecord(RecordForm::game("busy000001")).status, 200);
    // Shooting Star easy with a bonus: 3 s of lead-in, 11.5 s to the last note, 2 s of bonus stage.
    server.clock().advanceSeconds(10);
    const Reply refused = server.postRecord(RecordForm::game("busy000001"));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(retryAfter(refused), 7);
    EXPECT_EQ(server.postRecord(RecordForm::game("calm000001")).status, 200);
    server.clock().advanceSeconds(6);
    EXPECT_EQ(server.postRecord(RecordForm::game("busy000001")).status, 429);
    server.clock().advanceSeconds(0.5);
    EXPECT_EQ(server.postRecord(RecordForm::game("busy000001")).status, 200);
    EXPECT_EQ(server.postRecord(RecordForm::game("busy000001")).status, 429);
    EXPECT_EQ(server.ranking("all", "busy000001")[0]["play_count"], "2");
}

TEST_P(RateLimit, OneHundredTwentyRankingRequestsAMinutePerAddress) {
    TestServer::Config config;
    config.backend = GetParam();
    TestServer server(config);
    for (int i = 0; i < 120; ++i) {
        // Both periods draw on the same count of 120.
        ASSERT_EQ(server.rankingReply(i % 2 ? "today" : "all").status, 200) << i;
    }
    const Reply refused = server.rankingReply("today");
    EXPECT_EQ(refused.status, 429);
    // The clock has not moved since the first request, so the wait is the full minute.
    EXPECT_EQ(retryAfter(refused), 60);
    // Records are limited per user, not per address.
    EXPECT_EQ(server.postRecord(RecordForm::game()).status, 200);
    server.clock().advanceSeconds(60);
    EXPECT_EQ(server.rankingReply("today").status, 200);
}

}  // namespace
}  // namespace bptest
