#pragma once
#include "common/Output.h"

namespace content {
// Music, charts, the song list, effects and voices.
void writeAudio(Output& out, unsigned threads);
}  // namespace content
