#pragma once
// Outfit flags: one bit per outfit; the outfit number is the bit index.
#include <array>
#include <cstdint>
#include <string>

namespace ClothFlag {

struct ClothPurchased {
    enum ClothPurchasedBit : std::int32_t {
        idol = 1,
        science = 2,
        flower = 4,
        kindergarten = 8,
        bakery = 16,
        police = 32,
        pet = 64,
        salon = 128,
        hospital = 256,
        chef = 512,
        baseball = 1024,
    };
    static constexpr std::array<const char*, 11> Names{"idol",     "science", "flower",  "kindergarten",
                                                       "bakery",   "police",  "pet",     "salon",
                                                       "hospital", "chef",    "baseball"};

    static ClothPurchasedBit ConvertToEnum(int num) { return static_cast<ClothPurchasedBit>(num); }
    static int ConvertToNumber(int clothBit);
    // The member's name; the number as text for a value that is no single member.
    static std::string ToString(ClothPurchasedBit bit);
};

}  // namespace ClothFlag
