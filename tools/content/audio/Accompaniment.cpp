/*
 * Turns the chord of one bar into notes for the chord, bass and arpeggio channels, appended to a
 * shared score. The writers derive their keys from the bar's triad in different octaves, and the
 * section's energy sets loudness and sometimes rhythm. Chords and bass mostly run rhythm strings
 * through pattern, which calls play for each key; the arpeggio steps through its own figure. Only
 * the arpeggio also adds cues, which chart picking reads.
 */
#include "audio/Accompaniment.h"

#include <string_view>

namespace content {

namespace {

// Converts sixteenths to beats, four to a beat: step 6 of the bar with index 2 starts at beat 8 +
// 1.5 = 9.5. Velocity is capped at 127 but has no lower limit here.
void play(Score& score, const Bar& bar, double step, double lengthSteps, int channel, int key, int velocity) {
    score.notes.push_back({bar.startBeat() + step / 4.0, lengthSteps / 4.0, channel, key, std::min(127, velocity)});
}

// Plays a rhythm of sixteenths; each hit lasts until the next one.
template <class KeyOf>
void pattern(Score& score, const Bar& bar, std::string_view rhythm, double gate, int channel, int velocity, Random& rng,
             KeyOf keyOf) {
    // rhythm must hold at least 16 characters, as it is indexed without a check. The last hit runs
    // to the end of the bar, and gate shortens every hit: in "x..x" with gate 0.7 the first lasts
    // 2.1 sixteenths.
    for (int step = 0; step < 16; ++step) {
        if (rhythm[step] != 'x') continue;
        int next = step + 1;
        while (next < 16 && rhythm[next] != 'x') ++next;
        int accent = step % 4 == 0 ? 6 : 0;
        // Each key draws its own random offset, so adding a key or a hit shifts the draws of
        // everything that uses rng afterwards.
        for (int key : keyOf(step))
            play(score, bar, step, (next - step) * gate, channel, key, velocity + accent + rng.range(-4, 4));
    }
}

bool wantsArpeggio(const SongPlan& plan, const Bar& bar) {
    if (plan.drums == DrumStyle::Lullaby || plan.drums == DrumStyle::Ballad) return true;
    switch (bar.section.kind) {
        case SectionKind::Intro:
        case SectionKind::Chorus:
        case SectionKind::Climax: return true;
        default: return false;
    }
}

}  // namespace

void writeChords(const SongPlan& plan, const Bar& bar, Random& rng, Score& score) {
    auto triad = bar.key.triad(bar.degree, -1);
    std::vector<int> keys(triad.begin(), triad.end());
    int energy = bar.section.energy;
    int velocity = 62 + energy * 6;
    auto all = [&](int) { return keys; };
    // A quiet or final bar gets one held chord with the root slightly louder, and draws nothing
    // from rng. Stopping at 15.5 leaves a short gap before the next bar; the final chord fills all
    // 16.
    if (bar.last || energy == 0) {
        play(score, bar, 0, bar.last ? 16 : 15.5, kChords, keys[0], velocity);
        for (int k : {keys[1], keys[2]}) play(score, bar, 0, bar.last ? 16 : 15.5, kChords, k, velocity - 6);
        return;
    }
    switch (plan.chords) {
        case ChordStyle::Pad: pattern(score, bar, "x...............", 0.97, kChords, velocity, rng, all); break;
        case ChordStyle::Strum: pattern(score, bar, "x...x.x.x...x.x.", 0.9, kChords, velocity - 4, rng, all); break;
        case ChordStyle::Stabs:
            pattern(score, bar, energy >= 2 ? "x.x...x...x...x." : "..x...x...x...x.", 0.4, kChords, velocity, rng,
                    all);
            break;
        // At low energy the hits fall on steps 4 and 12, between the Oompah bass notes on 0 and 8.
        case ChordStyle::Oompah:
            pattern(score, bar, energy >= 3 ? "..x.x.x...x.x.x." : "....x.......x...", 0.5, kChords, velocity, rng,
                    all);
            break;
        case ChordStyle::Power: {
            // Root, fifth and octave: with no third, the chord is neither major nor minor.
            std::vector<int> power{keys[0], keys[0] + 7, keys[0] + 12};
            auto fifth = [&](int) { return power; };
            pattern(score, bar, energy >= 2 ? "x.......x......." : "x.x.x.x.x.x.x.x.", energy >= 2 ? 0.95 : 0.45,
                    kChords, velocity + 10, rng, fifth);
            break;
        }
    }
}

void writeBass(const SongPlan& plan, const Bar& bar, Random& rng, Score& score) {
    auto triad = bar.key.triad(bar.degree, -2);
    // Lifts the whole triad by octaves until its root is at least 33, keeping its shape: a root of
    // 28 becomes 40. Only the root is held to this limit; the Oompah bass drops its fifth an
    // octave and can go below it.
    int shift = 0;
    while (triad[0] + shift < 33) shift += 12;
    int root = triad[0] + shift, third = triad[1] + shift, fifth = triad[2] + shift;
    int velocity = 88 + bar.section.energy * 5;
    if (bar.last || bar.section.energy == 0) {
        play(score, bar, 0, bar.last ? 16 : 15, kBass, root, velocity);
        return;
    }
    auto on = [&](std::string_view rhythm, double gate, auto keyOf) {
        pattern(score, bar, rhythm, gate, kBass, velocity, rng,
                [&](int step) { return std::vector<int>{keyOf(step)}; });
    };
    switch (plan.bass) {
        case BassStyle::Roots: on("x.......x.......", 0.95, [&](int) { return root; }); break;
        case BassStyle::Pulse: on("x.x.x.x.x.x.x.x.", 0.6, [&](int) { return root; }); break;
        case BassStyle::Octaves:
            on("x.x.x.x.x.x.x.x.", 0.5, [&](int s) { return s % 4 == 2 ? root + 12 : root; });
            break;
        case BassStyle::Oompah: on("x.......x.......", 0.4, [&](int s) { return s == 0 ? root : fifth - 12; }); break;
        case BassStyle::Walking:
            // One note per beat: root, third, fifth, then two semitones above the fifth, so a C
            // major triad walks C, E, G, A.
            on("x...x...x...x...", 0.8, [&](int s) {
                return s == 0 ? root : s == 4 ? third : s == 8 ? fifth : fifth + 2;
            });
            break;
        case BassStyle::Syncopated:
            on("x..x..x...x.x...", 0.7, [&](int s) { return s == 6 ? fifth : s == 12 ? root + 12 : root; });
            break;
    }
}

void writeArpeggio(const SongPlan& plan, const Bar& bar, Random& rng, Score& score) {
    if (!wantsArpeggio(plan, bar)) return;
    auto triad = bar.key.triad(bar.degree, 1);
    std::array<int, 8> order{triad[0], triad[1], triad[2], triad[0] + 12, triad[2], triad[1], triad[0], triad[1]};
    // Sixteenths are kept for loud sections below 120 bpm; otherwise the figure moves in eighths.
    bool sixteenths = bar.section.energy >= 3 && plan.bpm < 120;
    int stride = sixteenths ? 1 : 2;
    int steps = bar.last ? 1 : 16;
    int velocity = 58 + bar.section.energy * 6;
    for (int step = 0; step < steps; step += stride) {
        // Dividing by stride makes the index count notes, not sixteenths, so the figure of eight
        // fills a bar in eighths and plays twice in sixteenths.
        int key = order[(step / stride) % order.size()];
        play(score, bar, step, bar.last ? 16 : stride * 0.9, kArp, key,
             velocity + (step % 4 == 0 ? 8 : 0) + rng.range(-4, 4));
        // The cue shares the note's start, so a chart note placed there falls on a sounding
        // arpeggio note.
        score.cues.push_back({bar.startBeat() + step / 4.0, CueSource::Arp, gridOf(step)});
    }
}

}  // namespace content
