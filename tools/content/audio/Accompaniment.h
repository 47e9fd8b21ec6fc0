#pragma once
#include "audio/Bar.h"
#include "audio/Random.h"
#include "audio/Score.h"
#include "audio/SongPlan.h"

namespace content {
// Chords, bass line and arpeggio of one bar.
void writeChords(const SongPlan& plan, const Bar& bar, Random& rng, Score& score);
void writeBass(const SongPlan& plan, const Bar& bar, Random& rng, Score& score);
void writeArpeggio(const SongPlan& plan, const Bar& bar, Random& rng, Score& score);
}  // namespace content
