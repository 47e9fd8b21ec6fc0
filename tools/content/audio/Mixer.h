#pragma once
#include "audio/Pcm.h"

namespace content {

// Brings music to a common loudness and keeps its peaks below a ceiling,
// leaving headroom for the encoder.
void masterMusic(Pcm& pcm);

// Scales a short sound so that its peak sits at the given level (dBFS),
// with short fades at both ends against clicks.
void normalisePeak(Pcm& pcm, double peakDb);

}  // namespace content
