#pragma once
// The short effect clips under "SE/": clicks, chimes, coins, swooshes and fanfares.
#include <functional>
#include <vector>

#include "audio/AssetSink.h"

namespace content {
std::vector<std::function<void()>> effectJobs(AssetSink& sink);
}
