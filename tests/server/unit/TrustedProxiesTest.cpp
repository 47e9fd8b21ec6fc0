// Which peers are believed about the client address, and which client they name.
#include <gtest/gtest.h>

#include "core/TrustedProxies.h"

namespace bpserver {
namespace {

// A lone address is accepted without a prefix, but once a slash is there, digits must follow it.
TEST(AddressRange, ReadsAddressesAndPrefixesOfBothFamilies) {
    // The largest prefix is 32 for IPv4 and 128 for IPv6, so 33 and 129 are refused while 0 is
    // fine. The whole text has to be consumed: a trailing space, a trailing letter or a second
    // slash makes it invalid, and host names are not resolved.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"10.0.0.0/8", true},
        {"127.0.0.1", true},
        {"0.0.0.0/0", true},
        {"192.168.1.7/32", true},
        {"2001:db8::/32", true},
        {"::1", true},
        {"::/0", true},
        {"fe80::1/128", true},
        {"10.0.0.0/33", false},
        {"::1/129", false},
        {"10.0.0.0/", false},
        {"10.0.0.0/-1", false},
        {"10.0.0.0/8x", false},
        {"10.0.0", false},
        {"256.0.0.1", false},
        {"example.com", false},
        {"", false},
        {"/8", false},
        {"10.0.0.1 ", false},
        {"1.2.3.4/8/8", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(AddressRange::parse(text).has_value(), valid) << text;
}

TEST(AddressRange, ContainsExactlyItsPrefix) {
    const struct {
        std::string range, address;
        bool inside;
    } cases[] = {
        {"10.0.0.0/8", "10.255.1.2", true},
        {"10.0.0.0/8", "11.0.0.1", false},
        {"192.168.4.0/22", "192.168.7.255", true},
        {"192.168.4.0/22", "192.168.8.0", false},
        {"127.0.0.1", "127.0.0.1", true},
        {"127.0.0.1", "127.0.0.2", false},
        {"0.0.0.0/0", "203.0.113.9", true},
        {"0.0.0.0/0", "2001:db8::1", false},
        {"2001:db8::/32", "2001:db8:ffff::1", true},
        {"2001:db8::/32", "2001:db9::1", false},
        {"::ffff:0:0/96", "198.51.100.1", true},
        {"10.0.0.0/8", "::ffff:10.1.2.3", true},
    };
    for (const auto& c : cases) {
        // Both parse results are dereferenced without a check, so a row added above needs a range
        // and an address that parse.
        EXPECT_EQ(AddressRange::parse(c.range)->contains(*parseIpAddress(c.address)), c.inside)
            << c.range << " " << c.address;
    }
}

TEST(TrustedProxies, TheClientIsTheRightMostEntryThatIsNoTrustedProxy) {
    const TrustedProxies proxies({*AddressRange::parse("10.0.0.0/8"), *AddressRange::parse("2001:db8::/32")});
    const struct {
        std::string what, peer, header, client, ignored;
    } cases[] = {
        {"an untrusted peer is the client, whatever it sends", "203.0.113.5", "198.51.100.1", "203.0.113.5", ""},
        {"an untrusted peer's junk is not even read", "203.0.113.5", "junk", "203.0.113.5", ""},
        {"a trusted proxy names its client", "10.0.0.2", "198.51.100.1", "198.51.100.1", ""},
        {"entries a client forged before the proxy's are passed over", "10.0.0.2", "1.1.1.1, 2.2.2.2, 198.51.100.1",
         "198.51.100.1", ""},
        {"a chain of trusted proxies is walked through", "10.0.0.2", "198.51.100.1, 10.9.9.9,10.1.1.1", "198.51.100.1",
         ""},
        {"IPv6 clients and proxies", "2001:db8::7", "2001:db8:1::1, 2a00::5", "2a00::5", ""},
        {"a value that is no address ends the walk at the nearest proxy", "10.0.0.2", "198.51.100.1, unknown",
         "10.0.0.2", "unknown"},
        {"the walk ends at the first value from the right that is no address", "10.0.0.2",
         "198.51.100.1, junk, 10.1.1.1", "10.1.1.1", "junk"},
        {"an obfuscated name ends it too", "10.0.0.2", "198.51.100.1, _hidden", "10.0.0.2", "_hidden"},
        {"a port is no address", "10.0.0.2", "198.51.100.1:4444", "10.0.0.2", "198.51.100.1:4444"},
        {"no header: the proxy itself", "10.0.0.2", "", "10.0.0.2", ""},
        {"only trusted proxies: the left-most of them", "10.0.0.2", "10.3.3.3, 10.4.4.4", "10.3.3.3", ""},
        {"an empty entry ends the walk", "10.0.0.2", "198.51.100.1, ,10.4.4.4", "10.4.4.4", ""},
        {"spaces around entries", "10.0.0.2", " 203.0.113.1 ,  198.51.100.1 ", "198.51.100.1", ""},
        {"a mapped IPv4 address is that address", "10.0.0.2", "::ffff:198.51.100.1", "198.51.100.1", ""},
        {"a mapped trusted proxy is trusted", "10.0.0.2", "198.51.100.1, ::FFFF:10.5.5.5", "198.51.100.1", ""},
        {"IPv6 in capitals and with zeros written out", "2001:db8::7", "2A00:0000:0000:0000:0000:0000:0000:0005",
         "2a00::5", ""},
        {"a trusted IPv6 proxy written out in full", "10.0.0.2", "2a00::5, 2001:0DB8:0:0::1", "2a00::5", ""},
        {"a mapped peer is trusted as its IPv4 address", "::ffff:10.0.0.2", "198.51.100.1", "198.51.100.1", ""},
    };
    for (const auto& c : cases) {
        // A new string for each row keeps an entry reported by one row from showing up in the
        // next.
        std::string ignored;
        EXPECT_EQ(proxies.clientOf(c.peer, c.header, ignored), c.client) << c.what;
        EXPECT_EQ(ignored, c.ignored) << c.what;
    }
}

// An IPv6 address is cut to its first four groups, so 2001:db8:1:2:aaaa:bbbb:cccc:dddd and
// 2001:db8:1:2::1 share one key while 2001:db8:1:3::1 gets another. IPv4 addresses, and text that
// is no address, are their own key.
TEST(TrustedProxies, PerAddressLimitsCountAnIpv6ClientByItsSlash64) {
    const std::pair<std::string, std::string> cases[] = {
        {"198.51.100.7", "198.51.100.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, key] : cases) EXPECT_EQ(limitKey(address), key) << address;
}

// Even the loopback address gets no trust by default, so clientOf returns the peer and leaves the
// header out of account.
TEST(TrustedProxies, WithoutProxiesNothingIsTrusted) {
    const TrustedProxies none;
    std::string ignored;
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.trusts("127.0.0.1"));
    EXPECT_EQ(none.clientOf("127.0.0.1", "198.51.100.1", ignored), "127.0.0.1");
}

}  // namespace
}  // namespace bpserver
