#pragma once
// A chart document read whole and checked before anything is built from it:
// every value the chart gives is text, numbers are plain finite decimals, the
// tempo is above 0, and the notes keep the rules' chart limits (in time order,
// within the song, not too many). A refusal is a bp::ContentError naming the
// chart and the note.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ChartDocument {
    struct Note {
        std::string type;  // "note", "ojama", or anything else for a plain note
        float timing = 0;  // ms of the song clock
    };
    std::optional<std::string> title;
    float bpm = 0;
    std::optional<std::string> level;
    std::optional<std::string> cover;
    std::vector<Note> notes;

    static ChartDocument Read(std::string_view text, std::string_view source);
};
