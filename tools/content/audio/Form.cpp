/*
 * Divides a piece into sections whose lengths follow fixed weights and come close to the plan's
 * target time. Sections follow one another without gaps, each starting at the bar where the
 * previous one ended.
 */
#include "audio/Form.h"

#include <cmath>
#include <utility>

namespace content {

std::vector<Section> layOutSections(const SongPlan& plan) {
    struct Part {
        SectionKind kind;
        int weight;
        int energy;
    };
    static const std::vector<Part> song{{SectionKind::Intro, 1, 0},  {SectionKind::Verse, 2, 1},
                                        {SectionKind::Pre, 1, 1},    {SectionKind::Chorus, 2, 2},
                                        {SectionKind::Verse, 2, 1},  {SectionKind::Break, 1, 1},
                                        {SectionKind::Climax, 3, 3}, {SectionKind::Outro, 1, 0}};
    static const std::vector<Part> loop{{SectionKind::Verse, 2, 1}, {SectionKind::Chorus, 2, 2}};
    const auto& parts = plan.form == Form::Song ? song : loop;

    int weights = 0;
    for (const auto& p : parts) weights += p.weight;
    double barSeconds = 240.0 / plan.bpm;
    double barsPerWeight = plan.targetSeconds / barSeconds / weights;

    std::vector<Section> sections;
    int bar = 0;
    for (const auto& p : parts) {
        // Rounds to an even number of bars, at least 2. At 120 bpm a bar lasts 2 s, so a 104 s
        // song has 52 bars over 13 weights, 4 per weight: a Verse gets 8 and the Climax 12.
        int bars = std::max(2, 2 * static_cast<int>(std::lround(p.weight * barsPerWeight / 2)));
        int transpose = p.kind == SectionKind::Climax && plan.liftClimax ? 2 : 0;
        sections.push_back({p.kind, bar, bars, p.energy, transpose});
        bar += bars;
    }
    return sections;
}

}  // namespace content
