/*
 * Checks the format of the hex text, that repeated draws differ, and that a large buffer is filled
 * to its end.
 */
#include "platform/device/SecureRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using bp::SecureRandom;

TEST(SecureRandom, HexHasTwoLowerCaseDigitsPerByte) {
    // Zero bytes must give an empty string, and 33 covers an odd count.
    for (const std::size_t bytes : {0u, 1u, 16u, 33u}) {
        const std::string text = SecureRandom::hex(bytes);
        EXPECT_EQ(text.size(), 2 * bytes);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        })) << text;
    }
}

TEST(SecureRandom, DrawsDiffer) {
    EXPECT_NE(SecureRandom::hex(16), SecureRandom::hex(16));
    // Two equal 64-bit draws have a chance of one in 2^64.
    EXPECT_NE(SecureRandom::u64(), SecureRandom::u64());
}

// The kernel hands out at most 32 MiB - 1 per call, so a larger request needs more than one.
TEST(SecureRandom, FillsABufferLargerThanOneKernelCall) {
    std::vector<std::byte> buffer((32u << 20) + 4096, std::byte{0});
    SecureRandom::fill(buffer);
    // These last 4096 bytes lie beyond the first 32 MiB, so they would still be zero if filling
    // stopped after one kernel call.
    const auto tail = std::span(buffer).last(4096);
    EXPECT_TRUE(std::any_of(tail.begin(), tail.end(), [](std::byte b) { return b != std::byte{0}; }));
}

}  // namespace
