#pragma once
// The lead line. Verses and choruses remember their phrases, so a chorus
// sounds the same each time it comes back.
#include <map>
#include <utility>
#include <vector>

#include "audio/Bar.h"
#include "audio/Random.h"
#include "audio/Score.h"
#include "audio/SongPlan.h"

namespace content {

class MelodyWriter {
public:
    MelodyWriter(const SongPlan& plan, std::uint64_t seed) : plan_(plan), rng_(seed) {}

    void write(const Bar& bar, Score& score);

private:
    struct Tone {
        int step;       // sixteenth within the bar
        int length;     // in sixteenths
        int scaleStep;  // pitch as a scale step from the tonic
    };
    std::vector<Tone> compose(const Bar& bar, int density, int low, int high);

    const SongPlan& plan_;
    Random rng_;
    int previous_ = 2;
    std::map<std::pair<SectionKind, int>, std::vector<Tone>> phrases_;
};

}  // namespace content
