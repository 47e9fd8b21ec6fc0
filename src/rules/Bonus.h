#pragma once
// The bonus stage's pieces of money, what each is worth, how many a stage
// launches by level, and the most a stage can pay.
#include <cstdint>

#include "rules/Level.h"

namespace rules {

inline constexpr int kCoinPoints = 500;
inline constexpr int kBillPoints = 10000;
inline constexpr int kBundlePoints = 100000;

// The pieces collected, by kind.
struct BonusPieces {
    int coins = 0;
    int bills = 0;
    int bundles = 0;

    constexpr int count() const { return coins + bills + bundles; }
    constexpr std::int64_t points() const {
        return std::int64_t{coins} * kCoinPoints + std::int64_t{bills} * kBillPoints +
               std::int64_t{bundles} * kBundlePoints;
    }
    bool operator==(const BonusPieces&) const = default;
};

// How many pieces a stage launches: from `min` up to one less than `end`.
struct PieceCount {
    int min;
    int end;
};

// Easy 20 to 29, normal 25 to 44, hard 30 to 59; another level text launches 20.
constexpr PieceCount BonusPieceCount(Level level) {
    switch (level) {
        case Level::Easy: return {20, 30};
        case Level::Normal: return {25, 45};
        case Level::Hard: return {30, 60};
        default: return {20, 21};
    }
}

// Every piece of the largest stage a bundle of bills.
constexpr std::int64_t MostBonusPoints(Level level) {
    return std::int64_t{BonusPieceCount(level).end - 1} * kBundlePoints;
}

}  // namespace rules
