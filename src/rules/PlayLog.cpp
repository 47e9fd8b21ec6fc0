/*
 * Packs a performance into one line of text and reads it back. Encoding turns each tap into a
 * varint holding the time since the previous tap and the button, then writes the bytes as
 * base64url after the decimal fields. Decoding runs the same steps backwards, refuses at the first
 * thing wrong, and rebuilds each tap's time by summing the differences, so taps must be read in
 * order.
 */
#include "rules/PlayLog.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace rules {
namespace {

constexpr std::string_view kVersion = "1";
constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Puts the sign in the lowest bit so that small differences either way stay short: 0, -1, 1, -2
// become 0, 1, 2, 3.
std::uint32_t Zigzag(std::int32_t v) {
    return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}
std::int32_t Unzigzag(std::uint32_t v) { return static_cast<std::int32_t>(v >> 1) ^ -static_cast<std::int32_t>(v & 1); }

std::string Base64Url(const std::string& bytes) {
    std::string out;
    // The digits needed without padding, rounded up: 4 bytes take (16 + 2) / 3 = 6.
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (unsigned char byte : bytes) {
        // Bits already written are not cleared. They shift out at the top, and the mask keeps them
        // out of each digit.
        bits = (bits << 8) | byte;
        held += 8;
        while (held >= 6) out += kDigits[(bits >> (held -= 6)) & 63];
    }
    if (held > 0) out += kDigits[(bits << (6 - held)) & 63];
    return out;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    static const auto values = [] {
        std::array<int, 256> table;
        table.fill(-1);
        for (std::size_t i = 0; i < kDigits.size(); ++i)
            table[static_cast<unsigned char>(kDigits[i])] = static_cast<int>(i);
        return table;
    }();
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        const int value = values[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) bytes += static_cast<char>((bits >> (held -= 8)) & 0xFF);
    }
    // Six bits left over mean a last digit that completes no byte. Requiring zero padding leaves
    // one accepted spelling for each byte string.
    if (held >= 6 || (bits & ((1u << held) - 1)) != 0) return std::nullopt;  // only zero padding bits
    return bytes;
}

// A decimal number and the dot after it.
template <class Int>
bool ReadNumber(std::string_view& text, Int& value) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + dot, value);
    // The number must fill the whole field, so "12x." is refused although from_chars reads 12 from
    // it.
    if (ec != std::errc{} || end != text.data() + dot) return false;
    text.remove_prefix(dot + 1);
    return true;
}

}  // namespace

std::string EncodePlayLog(const PlayLog& log) {
    std::string varints;
    SongTime previous = 0;
    for (const Tap& tap : log.taps) {
        // The value can need 33 bits, hence the 64-bit type. An obstacle tap 1000 ticks after the
        // previous one gives 2000 * 2 + 1 = 4001, written low seven bits first as the bytes 0xA1
        // 0x1F.
        std::uint64_t v = std::uint64_t{Zigzag(tap.at - previous)} * 2 + (tap.button == Button::Ojama ? 1 : 0);
        previous = tap.at;
        do {
            varints += static_cast<char>((v & 0x7F) | (v > 0x7F ? 0x80 : 0));
            v >>= 7;
        } while (v != 0);
    }
    std::string text(kVersion);
    for (long number : {long{log.chart}, long{log.inputOffset}, long{log.pieces.coins}, long{log.pieces.bills},
                        long{log.pieces.bundles}})
        text.append(".").append(std::to_string(number));
    return text.append(".").append(Base64Url(varints));
}

std::variant<PlayLog, std::string> DecodePlayLog(std::string_view text) {
    if (!text.starts_with(std::string(kVersion) + ".")) return std::string("not of a known version");
    text.remove_prefix(kVersion.size() + 1);
    PlayLog log;
    if (!ReadNumber(text, log.chart) || !ReadNumber(text, log.inputOffset) || !ReadNumber(text, log.pieces.coins) ||
        !ReadNumber(text, log.pieces.bills) || !ReadNumber(text, log.pieces.bundles))
        return std::string("not of the form 1.chart.offset.coins.bills.bundles.taps");
    if (log.pieces.coins < 0 || log.pieces.bills < 0 || log.pieces.bundles < 0)
        return std::string("a negative number of bonus pieces");
    // Five bytes take 7 base64url digits, so this bounds the work before anything is decoded.
    if (text.size() > kMostLoggedTaps * 7) return std::string("too many taps");  // at most 5 bytes a tap
    const auto bytes = FromBase64Url(text);
    if (!bytes) return std::string("the taps are not base64url");
    // Wider than SongTime, so a sum that leaves its range can be seen and refused before the cast.
    std::int64_t at = 0;
    std::uint64_t v = 0;
    int shift = 0;
    for (unsigned char byte : *bytes) {
        // Bytes of one tap land at shifts 0, 7, 14, 21 and 28, and a sixth is refused. Five carry
        // 35 bits, so the check on v below refuses the top two.
        if (shift > 28) return std::string("a tap's time is out of range");
        v |= std::uint64_t{byte & 0x7Fu} << shift;
        shift += 7;
        if (byte & 0x80) continue;
        at += Unzigzag(static_cast<std::uint32_t>(v >> 1));
        if (v >> 33 != 0 || at < INT32_MIN || at > INT32_MAX) return std::string("a tap's time is out of range");
        if (log.taps.size() == kMostLoggedTaps) return std::string("too many taps");
        log.taps.push_back({(v & 1) ? Button::Ojama : Button::Note, static_cast<SongTime>(at)});
        v = 0;
        shift = 0;
    }
    // A non-zero shift means the last byte announced another one.
    if (shift != 0) return std::string("the last tap is cut short");
    return log;
}

}  // namespace rules
