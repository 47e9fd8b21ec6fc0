/*
 * Writes the lead line bar by bar as scale steps, turning them into MIDI keys only when the notes
 * are added to the score. Verse and chorus bars are looked up among the remembered phrases first
 * and composed only when absent; other sections are composed afresh, and the intro stays silent.
 * Composing carries the last pitch from bar to bar, so bars must be written in playing order. Each
 * tone also leaves a melody cue.
 */
#include "audio/Melody.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace content {

namespace {

// Outer index is the density, 0 to 2, so the plan's own density must lie in that range: verses use
// it unclamped.
const std::array<std::vector<std::string_view>, 3> kRhythms{{
    {"x.......x.......", "x...x...x.......", "x.....x.x.......", "x.......x...x..."},
    {"x.x.x...x...x...", "x..x..x.x.......", "x...x.x.x...x.x.", "x.x...x.x.x....."},
    {"x.xxx.x.x.xxx.x.", "x.x.x.x.x.x.xx..", "xx.x.xx.x.x.x.x.", "x.x.xxx.x.x.x..."},
}};
const std::vector<std::string_view> kCadences{"x.......x.......", "x...x...x.......", "x...............",
                                              "x.x.x..........."};

// The climax reuses the chorus phrases. They are kept as scale steps, so a raised key lifts the
// whole tune.
SectionKind phraseFamily(SectionKind kind) { return kind == SectionKind::Climax ? SectionKind::Chorus : kind; }

}  // namespace

std::vector<MelodyWriter::Tone> MelodyWriter::compose(const Bar& bar, int density, int low, int high) {
    bool cadence = bar.inSection % 4 == 3 || bar.last;
    std::string_view rhythm = bar.last  ? "x..............."
                              : cadence ? rng_.pick(kCadences)
                                        : rng_.pick(kRhythms[density]);
    std::vector<Tone> tones;
    for (int step = 0; step < 16; ++step) {
        if (rhythm[step] != 'x') continue;
        int next = step + 1;
        while (next < 16 && rhythm[next] != 'x') ++next;
        int pitch;
        // Tones on steps 0 and 8 must fit the chord; those between may pass through other scale
        // steps.
        bool strong = step % 8 == 0 || tones.empty();
        if (bar.last) {
            // The piece ends on the tonic, an octave up when the line already sits at step 3 or
            // higher.
            pitch = previous_ >= 3 ? 7 : 0;
        } else if (strong) {
            pitch = previous_;
            // Searches outwards from the last pitch for the closest chord tone in range, a coin
            // toss deciding which side is tried first. From step 3 over degree 0, both 2 and 4 fit
            // at distance 1, so the toss picks.
            for (int distance = 0; distance < 7; ++distance) {
                int up = previous_ + distance, down = previous_ - distance;
                bool preferUp = rng_.chance(0.5);
                int first = preferUp ? up : down, second = preferUp ? down : up;
                if (first >= low && first <= high && Key::inTriad(first, bar.degree)) {
                    pitch = first;
                    break;
                }
                if (second >= low && second <= high && Key::inTriad(second, bar.degree)) {
                    pitch = second;
                    break;
                }
            }
        } else {
            // Repeated entries weight the choice: 4 in 7 moves go to a neighbouring step.
            static const std::vector<int> moves{-2, -1, -1, 1, 1, 2, 0};
            pitch = std::clamp(previous_ + rng_.pick(moves), low, high);
        }
        previous_ = pitch;
        tones.push_back({step, next - step, pitch});
    }
    return tones;
}

void MelodyWriter::write(const Bar& bar, Score& score) {
    SectionKind kind = bar.section.kind;
    if (kind == SectionKind::Intro) return;
    int density = plan_.melodyDensity;
    int low = -2, high = 7;
    if (kind == SectionKind::Chorus || kind == SectionKind::Climax) {
        density = std::min(2, density + 1);
        low = 2;
        high = 10;
    }
    if (kind == SectionKind::Pre || kind == SectionKind::Break || kind == SectionKind::Outro)
        density = std::max(0, density - 1);

    std::vector<Tone> tones;
    bool remembered = kind == SectionKind::Verse || kind == SectionKind::Chorus || kind == SectionKind::Climax;
    // Eight bars is two rounds of the four-bar progression, so a remembered phrase returns over
    // the chords it was written for.
    auto key = std::make_pair(phraseFamily(kind), bar.inSection % 8);
    if (remembered && !bar.last && phrases_.count(key)) {
        // Replaying leaves previous_ and the generator untouched; the next new bar continues from
        // the last composed tone.
        tones = phrases_[key];
    } else {
        tones = compose(bar, density, low, high);
        if (remembered && !bar.last) phrases_[key] = tones;
    }

    int energy = bar.section.energy;
    for (const Tone& t : tones) {
        double beat = bar.startBeat() + t.step / 4.0;
        // Stops each tone 0.05 beat early so that repeated pitches are heard apart; a sixteenth
        // lasts 0.25 - 0.05 = 0.2.
        double length = bar.last ? 4.0 : std::max(0.2, t.length / 4.0 - 0.05);
        int midi = bar.key.step(t.scaleStep);
        int velocity = std::min(127, 88 + energy * 6 + (t.step % 4 == 0 ? 8 : 0));
        score.notes.push_back({beat, length, kLead, midi, velocity});
        if (energy >= 3) score.notes.push_back({beat, length, kLead, midi + 12, velocity - 24});
        if (plan_.leadDoubleProgram >= 0)
            score.notes.push_back({beat, std::min(length, 0.5), kLeadDouble, midi, velocity - 18});
        score.cues.push_back({beat, CueSource::Melody, gridOf(t.step)});
    }
}

}  // namespace content
