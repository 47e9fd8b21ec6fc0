#pragma once
// The reward rates by outfit number and house number, which the content
// generator writes into data/rates.json for the game and the server.
#include <array>

namespace rules {

inline constexpr std::array<double, 11> kClothRate{1.0, 1.1, 1.15, 1.2, 1.3, 1.4, 1.5, 1.6, 1.8, 2.0, 2.2};
inline constexpr std::array<double, 10> kBackgroundRate{1.0, 1.1, 1.2, 1.4, 1.6, 1.8, 2.1, 2.5, 3.0, 4.0};

}  // namespace rules
