#pragma once
// The proxies whose client-address header is believed, and the client they name.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bpserver {

// An IPv4 or IPv6 address, IPv4 held as its IPv6-mapped form (::ffff:a.b.c.d).
using IpAddress = std::array<std::uint8_t, 16>;
std::optional<IpAddress> parseIpAddress(std::string_view text);
// The address in its one canonical text: IPv4 dotted, IPv6 in lower case with the longest run of zeros cut.
std::string addressText(const IpAddress& address);
// What the per-address limits count: an IPv6 client by its /64 (one subscriber's network), any other as it is.
std::string limitKey(const std::string& address);

// "203.0.113.0/24", "2001:db8::/32", or one address.
struct AddressRange {
    IpAddress base{};
    int prefixBits = 128;
    static std::optional<AddressRange> parse(std::string_view text);
    bool contains(const IpAddress& address) const;
};

class TrustedProxies {
public:
    TrustedProxies() = default;
    explicit TrustedProxies(std::vector<AddressRange> ranges) : ranges_(std::move(ranges)) {}

    bool empty() const { return ranges_.empty(); }
    bool trusts(std::string_view address) const;

    // The client of a request from `peer` whose header (comma-separated addresses, each proxy
    // appending the one it saw) is `forwarded`, in canonical text: the right-most entry that is not a
    // trusted proxy, read only when the peer is one. An entry that is no IP address ends the walk (the
    // nearest trusted proxy is then the client) and is put in `ignored`.
    std::string clientOf(const std::string& peer, std::string_view forwarded, std::string& ignored) const;

private:
    bool trusts(const IpAddress& address) const;
    std::vector<AddressRange> ranges_;
};

}  // namespace bpserver
