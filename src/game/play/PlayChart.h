#pragma once
// The chart being played: the song's facts and one note and one timing
// marker per entry, in chart order (the judge holds their due times under
// the same index). Filled once by the chart loader.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

struct PlayChart {
    int number = 0;     // the chart file's number, from the difficulty and the song
    std::string title;  // also the name of the song's music clip
    float bpm = 0;
    std::string level;  // "easy", "normal" or "hard"
    std::vector<bp::Ref<bp::Object>> notes;
    std::vector<bp::Ref<bp::Object>> markers;
};
