#pragma once
// A chart's level text and what hangs on it: the score ceiling and the
// end-of-song multiplier.
#include <string_view>

namespace rules {

enum class Level { Easy, Normal, Hard, Other };

constexpr Level LevelOf(std::string_view text) {
    if (text == "easy") return Level::Easy;
    if (text == "normal") return Level::Normal;
    if (text == "hard") return Level::Hard;
    return Level::Other;
}

// The score ceiling: 200, 500 or 800; any other level text counts as easy.
constexpr int MaxScore(Level level) {
    switch (level) {
        case Level::Normal: return 500;
        case Level::Hard: return 800;
        default: return 200;
    }
}

// The end-of-song multiplier in tenths: normal 1.1, hard 1.2, others 1.
constexpr int MultiplierTenths(Level level) {
    switch (level) {
        case Level::Normal: return 11;
        case Level::Hard: return 12;
        default: return 10;
    }
}

}  // namespace rules
