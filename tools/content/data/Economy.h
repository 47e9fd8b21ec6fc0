#pragma once
// Reward rates (the rules') and shop prices, by outfit number and house number.
#include <array>

#include "rules/Rates.h"

namespace content::economy {

inline constexpr auto kClothRate = rules::kClothRate;
inline constexpr auto kBackgroundRate = rules::kBackgroundRate;

// The first outfit and the first house are owned from the start.
inline constexpr std::array<int, 11> kClothPrice{0,     3000,   6000,   10000,  20000, 35000,
                                                 60000, 100000, 160000, 250000, 400000};
inline constexpr std::array<int, 10> kHousePrice{0,      5000,   15000,  40000,   80000,
                                                 150000, 300000, 700000, 2000000, 5000000};

}  // namespace content::economy
