#pragma once
#include "audio/Bar.h"
#include "audio/Random.h"
#include "audio/Score.h"
#include "audio/SongPlan.h"

namespace content {
// Drum hits of one bar, with their cues.
void writeDrums(const SongPlan& plan, const Bar& bar, Random& rng, Score& score);
}  // namespace content
