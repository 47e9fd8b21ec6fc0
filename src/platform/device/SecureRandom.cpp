/*
 * Fills buffers from getrandom and shapes the bytes into hex text or an integer, both by way of
 * fill and so with its exceptions.
 */
#include "platform/device/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace bp {

void SecureRandom::fill(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t got = getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        // getrandom may deliver fewer bytes than asked for, so the loop goes on with the unfilled
        // tail.
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

std::string SecureRandom::hex(std::size_t bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::vector<std::byte> raw(bytes);
    fill(raw);
    std::string text;
    text.reserve(2 * bytes);
    for (const std::byte b : raw) {
        // The high half comes first: 0x3f gives "3f".
        text += digits[std::to_integer<unsigned>(b) >> 4];
        text += digits[std::to_integer<unsigned>(b) & 0xf];
    }
    return text;
}

std::uint64_t SecureRandom::u64() {
    std::uint64_t value;
    fill(std::as_writable_bytes(std::span(&value, 1)));
    return value;
}

}  // namespace bp
