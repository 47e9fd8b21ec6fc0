/*
 * Works out a request's client address from its peer and a forwarded list. Addresses of both
 * families are held as 16 bytes, IPv4 in the IPv6-mapped form, so ranges compare them in one way.
 * clientOf reads the list only when the peer lies in one of the ranges, and walks it from the
 * nearest hop outward. limitKey turns an address into a key that IPv6 addresses of one /64 network
 * share.
 */
#include "core/TrustedProxies.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

namespace bpserver {
namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isMappedV4(const IpAddress& address) {
    return std::all_of(address.begin(), address.begin() + 10, [](std::uint8_t b) { return b == 0; }) &&
           address[10] == 0xFF && address[11] == 0xFF;
}

}  // namespace

std::optional<IpAddress> parseIpAddress(std::string_view text) {
    if (text.empty() || text.size() > 45) return std::nullopt;
    // inet_pton reads up to a zero byte, which a string_view need not have.
    const std::string zeroEnded(text);
    IpAddress address{};
    in_addr v4{};
    if (::inet_pton(AF_INET, zeroEnded.c_str(), &v4) == 1) {
        address[10] = 0xFF;
        address[11] = 0xFF;
        // s_addr is in network byte order, so its bytes can be copied in sequence on any machine.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&v4.s_addr);
        std::copy(bytes, bytes + 4, address.begin() + 12);
        return address;
    }
    if (::inet_pton(AF_INET6, zeroEnded.c_str(), address.data()) == 1) return address;
    return std::nullopt;
}

std::string addressText(const IpAddress& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (isMappedV4(address)) {
        ::inet_ntop(AF_INET, address.data() + 12, text, sizeof text);
    } else {
        ::inet_ntop(AF_INET6, address.data(), text, sizeof text);
    }
    return text;
}

std::string limitKey(const std::string& address) {
    auto parsed = parseIpAddress(address);
    // IPv4 addresses and text that does not parse stay their own key. For other addresses the last
    // 8 of the 16 bytes are cleared, which leaves the 64-bit network part.
    if (!parsed || isMappedV4(*parsed)) return address;
    std::fill(parsed->begin() + 8, parsed->end(), 0);
    return addressText(*parsed) + "/64";
}

std::optional<AddressRange> AddressRange::parse(std::string_view text) {
    const auto slash = text.find('/');
    // Without a slash, substr(0, npos) is the whole text and `bits` stays at the full width, which
    // makes a range of one address.
    const auto address = parseIpAddress(text.substr(0, slash));
    if (!address) return std::nullopt;
    // The written form decides: an IPv4-mapped address in colon form takes a prefix of up to 128.
    const bool v4 = text.substr(0, slash).find(':') == std::string_view::npos;
    const int width = v4 ? 32 : 128;
    int bits = width;
    if (slash != std::string_view::npos) {
        const auto digits = text.substr(slash + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || bits < 0 ||
            bits > width) {
            return std::nullopt;
        }
    }
    // An IPv4 address sits in the last 4 bytes, so the 96 bits before it are added: /24 becomes
    // 120.
    return AddressRange{*address, bits + (v4 ? 96 : 0)};
}

bool AddressRange::contains(const IpAddress& address) const {
    // Bit 19, for example, is in byte 2 under the mask 0x80 >> 3 = 0x10. With prefixBits at 0
    // nothing is compared and every address is contained.
    for (int bit = 0; bit < prefixBits; ++bit) {
        const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (bit % 8));
        if ((address[bit / 8] & mask) != (base[bit / 8] & mask)) return false;
    }
    return true;
}

bool TrustedProxies::trusts(const IpAddress& address) const {
    for (const auto& range : ranges_) {
        if (range.contains(address)) return true;
    }
    return false;
}

bool TrustedProxies::trusts(std::string_view address) const {
    const auto parsed = parseIpAddress(address);
    return parsed && trusts(*parsed);
}

std::string TrustedProxies::clientOf(const std::string& peer, std::string_view forwarded, std::string& ignored) const {
    const auto peerAddress = parseIpAddress(peer);
    // A peer outside the ranges is its own client, whatever it forwarded.
    if (!peerAddress || !trusts(*peerAddress)) return peer;
    std::vector<std::string_view> entries;
    for (std::size_t from = 0;;) {
        const auto comma = forwarded.find(',', from);
        entries.push_back(trim(forwarded.substr(from, comma == std::string_view::npos ? comma : comma - from)));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // From the right, each entry was written by the proxy after it, as long as that one is trusted.
    IpAddress client = *peerAddress;
    // If the ranges hold the peer and P but not B, the list "A, B, P" steps over P, takes B and
    // stops there; A is not considered.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto address = parseIpAddress(*entry);
        if (!address) {
            // What is left of it cannot be placed: the nearest trusted proxy is the client.
            ignored = std::string(*entry);
            break;
        }
        client = *address;
        if (!trusts(*address)) break;
    }
    return addressText(client);
}

}  // namespace bpserver
