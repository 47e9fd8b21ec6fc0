#pragma once
#include "audio/Pcm.h"
#include "audio/Score.h"

namespace content {
// Plays a score through the General MIDI sound font into 44.1 kHz stereo.
Pcm render(const Score& score);
}  // namespace content
