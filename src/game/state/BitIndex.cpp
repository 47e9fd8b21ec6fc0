/*
 * Takes the bit width minus one: 8 is four bits wide and gives 3.
 */
#include "game/state/BitIndex.h"

#include <bit>

namespace Common {

int BitIndex(std::int32_t value) {
    if (value == 0) return 0;
    return std::bit_width(static_cast<std::uint32_t>(value)) - 1;
}

}  // namespace Common
