/*
 * Turns a plan into a score, one bar at a time. The sections are laid out first; then each bar's
 * chord, key and fill flag travel in a Bar record to the drum, chord, bass, arpeggio and melody
 * writers, which add to one shared score. The four backing writers are handed the same random
 * generator, so changing their order changes the notes. The melody draws from a generator of its
 * own.
 */
#include "audio/Composer.h"

#include "audio/Accompaniment.h"
#include "audio/Drums.h"
#include "audio/Form.h"
#include "audio/Melody.h"

namespace content {

namespace {

// Progressions restart with the section and repeat after four bars, so inSection 5 takes entry 1.
// A Pre swaps between degrees 3 and 4, and the closing bar goes home to degree 0 whatever its
// section.
int chordDegree(const SongPlan& plan, const Section& section, int inSection, bool last) {
    if (last) return 0;
    switch (section.kind) {
        case SectionKind::Chorus:
        case SectionKind::Climax: return plan.chorusProgression[inSection % 4];
        case SectionKind::Pre: return inSection % 2 == 0 ? 3 : 4;
        default: return plan.verseProgression[inSection % 4];
    }
}

void setUpChannels(const SongPlan& plan, Score& score) {
    score.channels[kLead] = {plan.leadProgram, 104, 64, 50};
    score.channels[kLeadDouble] = {plan.leadDoubleProgram, 72, 70, 40};
    score.channels[kChords] = {plan.chordProgram, 80, 44, 60};
    score.channels[kBass] = {plan.bassProgram, 100, 64, 20};
    score.channels[kArp] = {plan.arpProgram, 70, 88, 60};
    score.channels[kDrums] = {0, 100, 64, 30};
}

}  // namespace

Score compose(const SongPlan& plan) {
    Score score;
    score.bpm = plan.bpm;
    setUpChannels(plan, score);

    auto sections = layOutSections(plan);
    Random rng(plan.seed);
    MelodyWriter melody(plan, plan.seed * 31 + 7);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        // Only a rise in energy earns a fill: Pre (1) into Chorus (2) does, Verse (1) into Pre (1)
        // does not.
        bool louderNext = s + 1 < sections.size() && sections[s + 1].energy > section.energy;
        for (int i = 0; i < section.bars; ++i) {
            bool last = plan.form == Form::Song && s + 1 == sections.size() && i + 1 == section.bars;
            Bar bar{section.firstBar + i,
                    section,
                    i,
                    chordDegree(plan, section, i, last),
                    Key{plan.tonic + section.transpose, plan.minor},
                    louderNext && i + 1 == section.bars,
                    last};
            writeDrums(plan, bar, rng, score);
            writeChords(plan, bar, rng, score);
            writeBass(plan, bar, rng, score);
            writeArpeggio(plan, bar, rng, score);
            melody.write(bar, score);
        }
        if (section.kind == SectionKind::Climax) {
            score.climaxStartBeat = section.firstBar * 4.0;
            score.climaxEndBeat = (section.firstBar + section.bars) * 4.0;
        }
    }
    const Section& end = sections.back();
    score.endBeat = (end.firstBar + end.bars) * 4.0;
    // A loop gets no tail, since added time would open a gap before it repeats.
    score.tailSeconds = plan.form == Form::Song ? 2.5 : 0.0;
    return score;
}

}  // namespace content
