#pragma once
// The sections of a piece, laid out in bars of four beats.
#include <vector>

#include "audio/SongPlan.h"

namespace content {

enum class SectionKind { Intro, Verse, Pre, Chorus, Break, Climax, Outro };

struct Section {
    SectionKind kind;
    int firstBar;
    int bars;
    int energy;     // 0 quiet to 3 full
    int transpose;  // semitones
};

std::vector<Section> layOutSections(const SongPlan& plan);

}  // namespace content
