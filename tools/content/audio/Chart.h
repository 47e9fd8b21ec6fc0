#pragma once
// Charts are picked from the cues of the score the music was rendered from.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio/Score.h"

namespace content {

enum class Level { Easy, Normal, Hard };

struct ChartNote {
    long timingMs;
    bool ojama;
};

std::vector<ChartNote> pickChartNotes(const Score& score, Level level, std::uint64_t seed);

// The chart document: "title", "bpm", "level", "cover", "notes", every value a string.
std::string chartJson(std::string_view clipName, std::string_view coverName, double bpm, Level level,
                      const std::vector<ChartNote>& notes);

}  // namespace content
