// What a ranking request may hold.
#include <gtest/gtest.h>

#include "server/support/TestServer.h"

namespace bptest {
namespace {

TEST(RankingRequest, RefusesWhatTheGameNeverSends) {
    TestServer server({});
    // The bodies are sent as written, already percent-encoded: %27 decodes to a quote, while %G1
    // cannot be decoded because G is not a hex digit. The first string of each pair only labels a
    // failure.
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"no date", ""},
        {"unknown period", "date=week"},
        {"period in capitals", "date=TODAY"},
        {"two periods", "date=today&date=all"},
        {"empty user id", "date=today&userId="},
        {"user id with a quote", "date=today&userId=a%27b"},
        {"two user ids", "date=today&userId=a&userId=b"},
        {"broken encoding", "date=today&userId=%G1"},
    };
    for (const auto& [what, body] : bodies) {
        EXPECT_EQ(server.post("/rhythm/GetRanking.php", body).status, 400) << what;
    }
    // This body is accepted when sent as a form, so the content type alone brings the 415.
    // Likewise a known path with the wrong method gives 405, an unknown one 404.
    EXPECT_EQ(server.post("/rhythm/GetRanking.php", "date=today", "text/plain").status, 415);
    EXPECT_EQ(server.get("/rhythm/GetRanking.php").status, 405);
    EXPECT_EQ(server.get("/rhythm/other.php").status, 404);
}

TEST(RankingRequest, IgnoresMembersItDoesNotKnow) {
    TestServer server({});
    EXPECT_EQ(server.post("/rhythm/GetRanking.php", "date=all&page=2").status, 200);
}

}  // namespace
}  // namespace bptest
