#pragma once
// Index of a flag bit: exact for a single bit 2^k, the highest set bit for
// other positive values; 0 for 0 and 31 for values with the sign bit set.
#include <cstdint>

namespace Common {

int BitIndex(std::int32_t value);

}  // namespace Common
