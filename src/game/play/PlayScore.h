#pragma once
// The score of a performance as its gauge shows it and as it pays: the
// tally's score while the song runs, the final score (level multiplier and
// combo reward) once it has ended, and the money earned at the outfit's and
// the house's rates.
#include <vector>

struct PlayScore {
    float shown = 0;
    float ceiling = 0;  // the gauge is full at the level's score ceiling
    int comboReward = 0;
    float earnings = 0;  // paid when the song ends below the clear line
    // Authored rates, by outfit number and by house number.
    std::vector<float> outfitRates;
    std::vector<float> houseRates;

    float GaugeFill() const { return ceiling > 0 ? shown / ceiling : 0; }
};
