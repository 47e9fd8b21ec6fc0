#pragma once
#include <functional>
#include <vector>

#include "audio/AssetSink.h"

namespace content {
// Jobs that speak every voice line and store it as mono Ogg Vorbis.
std::vector<std::function<void()>> voiceJobs(AssetSink& sink);
}  // namespace content
