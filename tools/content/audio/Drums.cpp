/*
 * Writes the drum part of one bar by walking its sixteen steps and laying kick, snare and hat
 * patterns over each other. The section's energy sets the loudness and thickens the patterns,
 * while a bar that leads into a louder section gives its second half to a snare fill. Kicks,
 * snares and some hats also leave cues at the same beat, which later serve as chart material. The
 * closing bar is a single kick and crash.
 */
#include "audio/Drums.h"

#include <string_view>

namespace content {

namespace {

constexpr int Kick = 36, SideStick = 37, Snare = 38, Clap = 39, ClosedHat = 42, LowTom = 45, OpenHat = 46, MidTom = 47,
              Crash = 49, HighTom = 50, Ride = 51, Tambourine = 54, Shaker = 70, MuteTriangle = 80;

// Each pattern has one character per sixteenth, 'x' for a hit. The loop indexes steps 0 to 15
// directly, so a pattern must be 16 characters long.
struct Kit {
    std::string_view kick, snare, hat;
    int snareKey, hatKey, chorusHatKey;
    int loudness;  // velocity of a full hit
};

Kit kitFor(DrumStyle style) {
    switch (style) {
        case DrumStyle::Pop:
            return {"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", Snare, ClosedHat, ClosedHat, 104};
        case DrumStyle::FourFloor:
            return {"x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", Clap, ClosedHat, OpenHat, 108};
        case DrumStyle::Ballad:
            return {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", SideStick, ClosedHat, Ride, 96};
        case DrumStyle::Rock:
            return {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", Snare, ClosedHat, Ride, 112};
        case DrumStyle::Polka:
            return {"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", Snare, Tambourine, Tambourine, 102};
        case DrumStyle::Halftime:
            return {"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x.", Snare, ClosedHat, Ride, 104};
        case DrumStyle::Bouncy:
            return {"x..x..x...x.....", "....x.......x..x", "x.x.x.x.x.x.x.x.", Snare, ClosedHat, ClosedHat, 104};
        case DrumStyle::Lullaby:
            return {"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", SideStick, MuteTriangle, Shaker, 88};
    }
    return {};
}

// Four steps make a beat, so step 6 lands 1.5 beats into the bar.
void hit(Score& score, const Bar& bar, int step, int key, int velocity) {
    score.notes.push_back({bar.startBeat() + step / 4.0, 0.2, kDrums, key, std::min(127, velocity)});
}

void cue(Score& score, const Bar& bar, int step, CueSource source) {
    score.cues.push_back({bar.startBeat() + step / 4.0, source, gridOf(step)});
}

}  // namespace

void writeDrums(const SongPlan& plan, const Bar& bar, Random& rng, Score& score) {
    Kit kit = kitFor(plan.drums);
    int energy = bar.section.energy;
    // Each energy level below 3 takes off 6: a Pop verse at energy 1 plays at 104 - 12 = 92.
    int loud = kit.loudness - (3 - energy) * 6;
    // Every call takes a draw from the generator the other writers also use, so adding or dropping
    // a varied hit alters what is drawn after it.
    auto vary = [&] { return rng.range(-5, 5); };
    bool fill = bar.fillAfter;
    bool finalHit = bar.last;

    if (finalHit) {
        hit(score, bar, 0, Kick, loud + 10);
        hit(score, bar, 0, Crash, loud);
        cue(score, bar, 0, CueSource::Kick);
        return;
    }
    if ((bar.section.kind == SectionKind::Chorus || bar.section.kind == SectionKind::Climax) &&
        bar.inSection % (energy >= 3 ? 4 : 8) == 0)
        hit(score, bar, 0, Crash, loud);

    for (int step = 0; step < 16; ++step) {
        bool inFill = fill && step >= 8;
        bool kick = energy == 0 ? step % 8 == 0 : kit.kick[step] == 'x';
        // Full energy puts a kick on all four beats, lullabies excepted: Rock's 0, 8 and 10 gain 4
        // and 12.
        if (energy >= 3 && plan.drums != DrumStyle::Lullaby && step % 4 == 0) kick = true;
        // A fill keeps a kick on step 8 but none after it, leaving the rest to the snare.
        if (kick && !(inFill && step > 8)) {
            hit(score, bar, step, Kick, loud + vary());
            cue(score, bar, step, CueSource::Kick);
        }

        bool snare = energy > 0 && kit.snare[step] == 'x';
        // The fill replaces the kit's snare pattern with steps 8, 10, 12, 13, 14 and 15, even at
        // energy 0.
        if (inFill) snare = step % 2 == 0 || step >= 12;
        if (snare) {
            int key = inFill && plan.drums != DrumStyle::Lullaby ? Snare : kit.snareKey;
            if (energy >= 2 && key == SideStick && !inFill) key = Snare;
            // Halving the step makes the fill swell: 8 below loud at step 8, 5 below at step 15.
            hit(score, bar, step, key, loud - (inFill ? 12 - step / 2 : 0) + vary());
            cue(score, bar, step, CueSource::Snare);
        }
        if (inFill && plan.drums == DrumStyle::Halftime && step % 4 == 2)
            hit(score, bar, step, step < 12 ? HighTom : MidTom, loud - 6);

        bool hat = energy == 0 ? step % 4 == 0 : kit.hat[step] == 'x';
        if (energy >= 3 && plan.bpm < 130 && plan.drums != DrumStyle::Lullaby) hat = true;
        if (hat && !inFill) {
            int key = energy >= 2 ? kit.chorusHatKey : kit.hatKey;
            // The open hat sounds only halfway between beats; the other steps use the closed one.
            if (key == OpenHat && step % 4 != 2) key = ClosedHat;
            int accent = step % 4 == 0 ? 0 : step % 2 == 0 ? -12 : -20;
            hit(score, bar, step, key, loud - 22 + accent + vary());
            // A hat leaves a cue only where neither kick nor snare is due, so it adds no second
            // cue to theirs.
            if (!kick && !snare && gridOf(step) <= 2) cue(score, bar, step, CueSource::Hat);
        }
    }
    if (plan.drums == DrumStyle::Halftime && energy >= 2 && bar.inSection % 2 == 1 && !fill) {
        hit(score, bar, 6, LowTom, loud - 4);
        hit(score, bar, 14, LowTom, loud - 8);
    }
}

}  // namespace content
