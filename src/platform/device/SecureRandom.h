#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace bp {

// Cryptographic random bytes from the kernel, for identifiers and secrets.
class SecureRandom {
public:
    static void fill(std::span<std::byte> bytes);  // throws std::system_error when the kernel refuses
    static std::string hex(std::size_t bytes);     // 2 * bytes lower-case hex digits
    static std::uint64_t u64();
};

}  // namespace bp
