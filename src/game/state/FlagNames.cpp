/*
 * Gives outfit and house flags their number and their name, both through the bit index.
 */
#include <bit>

#include "game/state/BitIndex.h"
#include "game/state/ClothPurchased.h"
#include "game/state/HousePurchased.h"

namespace {

template <std::size_t N>
std::string memberName(std::int32_t bit, const std::array<const char*, N>& names) {
    auto u = static_cast<std::uint32_t>(bit);
    // The single-bit test comes first because BitIndex returns 0 for 0, which would pick the first
    // name. For outfits, 4 gives "flower", 5 gives "5", and 2048 gives "2048" because index 11 is
    // past the last name.
    if (std::has_single_bit(u) && static_cast<std::size_t>(Common::BitIndex(bit)) < N)
        return names[Common::BitIndex(bit)];
    return std::to_string(bit);
}

}  // namespace

namespace ClothFlag {
// Combined flags are not refused here: 5 gives 2, the index of its highest bit.
int ClothPurchased::ConvertToNumber(int clothBit) { return Common::BitIndex(clothBit); }
std::string ClothPurchased::ToString(ClothPurchasedBit bit) { return memberName(bit, Names); }
}  // namespace ClothFlag

namespace HouseFlag {
int HousePurchased::ConvertToNumber(int houseBit) { return Common::BitIndex(houseBit); }
std::string HousePurchased::ToString(HousePurchasedBit bit) { return memberName(bit, Names); }
}  // namespace HouseFlag
