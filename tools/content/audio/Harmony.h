#pragma once
// Keys of scale steps and chords in a major or minor key.
#include <array>

namespace content {

struct Key {
    int tonic;  // MIDI key of scale step 0
    bool minor;

    // MIDI key of a scale step; steps below 0 or above 6 reach other octaves.
    int step(int s) const {
        static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
        static constexpr std::array<int, 7> natural{0, 2, 3, 5, 7, 8, 10};
        int octave = s >= 0 ? s / 7 : -((-s + 6) / 7);
        int index = s - octave * 7;
        return tonic + 12 * octave + (minor ? natural : major)[index];
    }

    // The triad on a scale degree, root first; in minor the fifth degree
    // takes a major third so that it leads home.
    std::array<int, 3> triad(int degree, int octaveShift) const {
        std::array<int, 3> keys{step(degree), step(degree + 2), step(degree + 4)};
        if (minor && ((degree % 7) + 7) % 7 == 4) keys[1] += 1;
        for (int& k : keys) k += 12 * octaveShift;
        return keys;
    }

    // True when a scale step belongs to the triad on a degree.
    static bool inTriad(int stepIndex, int degree) {
        int rel = (((stepIndex - degree) % 7) + 7) % 7;
        return rel == 0 || rel == 2 || rel == 4;
    }
};

}  // namespace content
