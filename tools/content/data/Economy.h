#pragma once
// Reward rates and shop prices, by outfit number and house number.
#include <array>

namespace content::economy {

inline constexpr std::array<double, 11> kClothRate{1.0, 1.1, 1.15, 1.2, 1.3, 1.4, 1.5, 1.6, 1.8, 2.0, 2.2};
inline constexpr std::array<double, 10> kBackgroundRate{1.0, 1.1, 1.2, 1.4, 1.6, 1.8, 2.1, 2.5, 3.0, 4.0};

// The first outfit and the first house are owned from the start.
inline constexpr std::array<int, 11> kClothPrice{0,      3000,   6000,   10000,  20000, 35000,
                                                 60000,  100000, 160000, 250000, 400000};
inline constexpr std::array<int, 10> kHousePrice{0,      5000,   15000,  40000,   80000,
                                                 150000, 300000, 700000, 2000000, 5000000};

}  // namespace content::economy
