#pragma once
// What makes each piece its own: tempo, key, instruments, styles, form.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace content {

enum class DrumStyle { Pop, FourFloor, Ballad, Rock, Polka, Halftime, Bouncy, Lullaby };
enum class ChordStyle { Pad, Strum, Stabs, Oompah, Power };
enum class BassStyle { Roots, Pulse, Octaves, Oompah, Walking, Syncopated };
enum class Form { Song, Loop };

struct SongPlan {
    std::string_view clipName;
    double bpm;
    int tonic;  // MIDI key of the tonic in the lead's octave
    bool minor;
    int leadProgram;
    int leadDoubleProgram;  // a plucked layer under a soft lead, -1 for none
    int chordProgram;
    int bassProgram;
    int arpProgram;
    DrumStyle drums;
    ChordStyle chords;
    BassStyle bass;
    int melodyDensity;                    // 0 sparse, 1 medium, 2 busy
    std::array<int, 4> verseProgression;  // scale degrees, 0-based
    std::array<int, 4> chorusProgression;
    bool liftClimax;  // the climax goes up a whole step
    double targetSeconds;
    Form form;
    std::uint64_t seed;
    std::array<int, 3> stars;  // easy, normal, hard
};

// The ten songs in catalogue order.
const std::vector<SongPlan>& songPlans();

// The pieces that are not songs.
const SongPlan& titlePlan();
const SongPlan& bonusLoopPlan();

}  // namespace content
