#pragma once
// The charts the game ships, read for the rules' tests, and replays made from them.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/ChartFile.h"

inline rules::ChartFile ShippedChart(int number) {
    std::ifstream file(std::string(BEATPURSE_SOURCE_DIR) + "/assets/Charts/Chart_" + std::to_string(number) + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return rules::ReadChartFile(text.str());
}

// One tap a note, `lateMs` after its due time (plus `offsetMs`, as a player
// with that input offset would tap), on the note's own button.
inline std::vector<rules::Tap> TapsOnNotes(const std::vector<rules::ChartNote>& notes, double lateMs,
                                           double offsetMs = 0) {
    std::vector<rules::Tap> taps;
    for (const rules::ChartNote& note : notes)
        taps.push_back(
            {note.ojama ? rules::Button::Ojama : rules::Button::Note, rules::FromMs(note.timing + lateMs + offsetMs)});
    return taps;
}
