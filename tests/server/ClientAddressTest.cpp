// The client address behind proxies, and the per-address record limit that depends on it.
#include <gtest/gtest.h>

#include "server/support/Assets.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestServer.h"

namespace bptest {
namespace {

httplib::Headers forwardedFor(const std::string& value) { return {{"X-Forwarded-For", value}}; }

// Gives -1 when the header is absent, which no expected wait can equal, so a missing header fails
// the comparison.
int retryAfter(const Reply& reply) {
    const auto header = reply.headers.find("Retry-After");
    return header == reply.headers.end() ? -1 : std::stoi(header->second);
}

// Five is few enough to spend in a short loop. With an empty list no peer is trusted and the
// header is ignored.
TestServer::Config fiveRecordsPerAddress(std::vector<std::string> trustedProxies) {
    TestServer::Config config;
    config.recordsPerMinutePerAddress = 5;
    config.trustedProxies = std::move(trustedProxies);
    return config;
}

TEST(ClientAddress, MadeUpUserIdsShareTheAddresssAllowance) {
    TestServer server(fiveRecordsPerAddress({}));
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(server.postRecord(RecordForm::game("madeup000" + std::to_string(i))).status, 200) << i;
        // The posts fall at seconds 0 to 4, and the clock stands at 5 when the sixth is tried.
        server.clock().advanceSeconds(1);
    }
    const Reply refused = server.postRecord(RecordForm::game("madeup0009"));
    EXPECT_EQ(refused.status, 429);
    // The first post leaves the one-minute window at second 60 and it is now second 5, so 60 - 5 =
    // 55.
    EXPECT_EQ(retryAfter(refused), 55);
    server.clock().advanceSeconds(55);
    EXPECT_EQ(server.postRecord(RecordForm::game("madeup0009")).status, 200);
    // The players are madeup0000 to madeup0004, and madeup0009 from its second try.
    EXPECT_EQ(server.ranking("all").size(), 6u);
}

TEST(ClientAddress, AForgedHeaderFromAPeerThatIsNoTrustedProxyChangesNothing) {
    // Without proxies, and with proxies that do not include the peer (127.0.0.1).
    for (const auto& proxies : {std::vector<std::string>{}, std::vector<std::string>{"10.0.0.0/8", "::1"}}) {
        TestServer server(fiveRecordsPerAddress(proxies));
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(server.postRecord(RecordForm::game("forger0001"), forwardedFor("198.51.100." + std::to_string(i)))
                          .status,
                      200);
        }
        // Had the header been believed, this new address would have an allowance of its own and
        // the answer would be 200.
        EXPECT_EQ(server.postRecord(RecordForm::game("forger0001"), forwardedFor("198.51.100.99")).status, 429)
            << proxies.size();
    }
}

TEST(ClientAddress, BehindATrustedProxyEachClientHasItsOwnAllowance) {
    // The range covers the peer, so the client's address is taken from the header.
    TestServer server(fiveRecordsPerAddress({"127.0.0.0/8"}));
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(server.postRecord(RecordForm::game("client0001"), forwardedFor("198.51.100.1")).status, 200) << i;
    }
    EXPECT_EQ(server.postRecord(RecordForm::game("client0001"), forwardedFor("198.51.100.1")).status, 429);
    // An entry the client put in front of the proxy's own is not believed.
    EXPECT_EQ(server.postRecord(RecordForm::game("client0001"), forwardedFor("203.0.113.50, 198.51.100.1")).status,
              429);
    // A new player id alone would still be refused, as the first test shows; it is the new address
    // that lets this through.
    EXPECT_EQ(server.postRecord(RecordForm::game("client0002"), forwardedFor("198.51.100.2")).status, 200);
    EXPECT_EQ(server.postRecord(RecordForm::game("client0003"), forwardedFor("2001:db8::2")).status, 200);
}

TEST(ClientAddress, AddressesThatNameOneClientShareItsAllowance) {
    using Lines = httplib::Headers;
    const struct {
        std::string what;
        std::vector<Lines> sameClient;  // five records, then a sixth that is refused
        Lines otherClient;
    } cases[] = {
        {"several header lines are one list, the last line's last entry nearest",
         {{{"X-Forwarded-For", "203.0.113.1"}, {"X-Forwarded-For", "198.51.100.1"}},
          {{"X-Forwarded-For", "203.0.113.2"}, {"X-Forwarded-For", "198.51.100.1"}},
          {{"X-Forwarded-For", "203.0.113.3, 198.51.100.1"}}},
         {{"X-Forwarded-For", "198.51.100.1"}, {"X-Forwarded-For", "198.51.100.2"}}},
        {"an IPv4 address and its mapped IPv6 form",
         {forwardedFor("198.51.100.9"), forwardedFor("::ffff:198.51.100.9"), forwardedFor("::FFFF:c633:6409")},
         forwardedFor("::ffff:198.51.100.10")},
        {"IPv6 by its /64, whatever the case and the zeros",
         {forwardedFor("2001:db8:1:2::1"), forwardedFor("2001:DB8:1:2::2"), forwardedFor("2001:0db8:0001:0002:0:0:0:3"),
          forwardedFor("2001:db8:1:2:ffff:ffff:ffff:ffff")},
         forwardedFor("2001:db8:1:3::1")},
    };
    for (const auto& c : cases) {
        TestServer server(fiveRecordsPerAddress({"127.0.0.1"}));
        for (int i = 0; i < 5; ++i) {
            // The spellings take turns: three of them are used in the order 0, 1, 2, 0, 1. If they
            // were counted apart, none would reach five and a post below would get through.
            ASSERT_EQ(server.postRecord(RecordForm::game("shared0001"), c.sameClient[i % c.sameClient.size()]).status,
                      200)
                << c.what << " " << i;
        }
        for (const auto& lines : c.sameClient) {
            // This player has not posted before, so the refusal comes from the address and not
            // from a limit per player.
            EXPECT_EQ(server.postRecord(RecordForm::game("shared0002"), lines).status, 429) << c.what;
        }
        // A near neighbour, such as the next IPv4 address or the next /64, must still be let in,
        // or addresses would be merged too widely.
        EXPECT_EQ(server.postRecord(RecordForm::game("shared0003"), c.otherClient).status, 200) << c.what;
    }
}

TEST(ClientAddress, JunkInTheHeaderIsNeitherTheAddressNorLoggedWhole) {
    const TempDir dir;
    writeFixtureAssets(dir.path() / "assets");
    ServerProcess server({"--db", "sqlite:" + (dir.path() / "r.db").string(), "--assets",
                          (dir.path() / "assets").string(), "--trusted-proxy", "127.0.0.1"});
    const std::string junk(5000, 'j');
    httplib::Client client = loopbackClient(server.port());
    for (int i = 0; i < 3; ++i) {
        // The number at the end makes the three values differ, so they cannot be logged once
        // merely for being equal.
        const auto result = client.Post("/rhythm/GetRanking.php", forwardedFor(junk + std::to_string(i)), "date=all",
                                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
    }
    const auto named = client.Post("/rhythm/GetRanking.php", forwardedFor("198.51.100.7"), "date=all",
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(named);
    // The process must have ended before its output is read, so that the log lines are complete.
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(), 0);

    const std::string access = server.standardOutput();
    EXPECT_EQ(access.find("jjjj"), std::string::npos);
    // With no usable address in the header, the request is logged under the peer's own.
    EXPECT_NE(access.find(" 127.0.0.1 \"POST /rhythm/GetRanking.php\" 200"), std::string::npos) << access;
    EXPECT_NE(access.find(" 198.51.100.7 \"POST /rhythm/GetRanking.php\" 200"), std::string::npos) << access;
    const std::string errors = server.standardError();
    EXPECT_NE(errors.find("not an IP address"), std::string::npos) << errors;
    // Three values logged whole would take more than 15,000 characters.
    EXPECT_LT(errors.size(), 1000u) << "the value is logged cut short, and a burst of them once";
}

}  // namespace
}  // namespace bptest
