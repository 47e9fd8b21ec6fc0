#pragma once
// A chart as the rules read it: title, level text and the notes' kinds and
// due times, from the chart text the game ships.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Judge.h"

namespace rules {

struct ChartFile {
    std::string title;
    std::string level;
    std::vector<ChartNote> notes;
};

// Throws std::runtime_error saying what is wrong: not JSON, a value that is
// not text, a timing that is not a number, no "notes" array.
ChartFile ReadChartFile(std::string_view text);

}  // namespace rules
