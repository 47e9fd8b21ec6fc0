#pragma once
// House flags: one bit per house; the house number is the bit index.
#include <array>
#include <cstdint>
#include <string>

namespace HouseFlag {

struct HousePurchased {
    enum HousePurchasedBit : std::int32_t {
        corrugatedboardA = 1,
        corrugatedboardB = 2,
        corrugatedboardC = 4,
        retroA = 8,
        retroB = 16,
        retroC = 32,
        palatialresidenceA = 64,
        palatialresidenceB = 128,
        palatialresidenceC = 256,
        goldhouse = 512,
    };
    static constexpr std::array<const char*, 10> Names{
        "corrugatedboardA",   "corrugatedboardB",   "corrugatedboardC",   "retroA",   "retroB", "retroC",
        "palatialresidenceA", "palatialresidenceB", "palatialresidenceC", "goldhouse"};

    static HousePurchasedBit ConvertToEnum(int num) { return static_cast<HousePurchasedBit>(num); }
    static int ConvertToNumber(int houseBit);
    // The member's name; the number as text for a value that is no single member.
    static std::string ToString(HousePurchasedBit bit);
};

}  // namespace HouseFlag
