#pragma once

#include <cstdint>

namespace bp {

// The game's own random draws: one process-wide generator that a seed makes
// repeatable. Until seeded it seeds itself from SecureRandom. Safe across threads.
class Random {
public:
    static void seed(std::uint64_t seed);
    static int range(int minInclusive, int maxExclusive);        // minInclusive when maxExclusive <= minInclusive
    static float range(float minInclusive, float maxInclusive);  // between the two, in either order
    static float value();                                        // in [0, 1]
};

}  // namespace bp
