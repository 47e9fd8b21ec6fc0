#pragma once
// How far a performance has come through its chart: the rules' judge and
// tally (counts, combo and the score before the end-of-song bonuses), the
// taps that judged a note as they were played, and the next note to launch.
// Together with the input offset the taps replay to the same verdicts.
#include <vector>

#include "rules/Judge.h"
#include "rules/Score.h"

struct JudgeState {
    rules::Judge judge{{}};
    rules::Tally tally;
    std::vector<rules::Tap> judgedTaps;
    int nextLaunch = 0;
    // How late the player's taps land, in ms, taken off each tap's song time
    // and off the song time that misses the notes.
    float inputOffset = 0;

    rules::SongTime OffsetTicks() const { return rules::FromMs(inputOffset); }
};
