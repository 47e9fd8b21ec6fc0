#pragma once
#include "audio/AssetSink.h"

namespace content {
// "data/audio.json": the clips the scenes hand to their players.
void writeAudioData(AssetSink& sink);
}  // namespace content
