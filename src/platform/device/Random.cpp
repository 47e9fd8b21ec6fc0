#include "platform/device/Random.h"

#include "platform/device/SecureRandom.h"

#include <cmath>
#include <mutex>
#include <random>

namespace bp {
namespace {

// Draws are mapped onto ranges here rather than by the standard library's
// distributions, whose sequences differ between implementations.
class Generator {
public:
    void seed(std::uint64_t seed) {
        std::lock_guard lock(mutex_);
        engine_.seed(seed);
        seeded_ = true;
    }

    std::uint64_t next() {
        std::lock_guard lock(mutex_);
        if (!seeded_) {
            engine_.seed(SecureRandom::u64());
            seeded_ = true;
        }
        return engine_();
    }

private:
    std::mutex mutex_;
    std::mt19937_64 engine_;
    bool seeded_ = false;
};

Generator& generator() {
    static Generator instance;
    return instance;
}

}  // namespace

void Random::seed(std::uint64_t seed) { generator().seed(seed); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the lowest (2^64 mod span) draws leaves a whole number of spans, so no value is favoured.
    const std::uint64_t threshold = -span % span;
    std::uint64_t draw;
    do {
        draw = generator().next();
    } while (draw < threshold);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::range(float minInclusive, float maxInclusive) { return std::lerp(minInclusive, maxInclusive, value()); }

float Random::value() {
    constexpr std::uint64_t steps = (std::uint64_t{1} << 24) - 1;
    return static_cast<float>(generator().next() >> 40) / static_cast<float>(steps);
}

}  // namespace bp
