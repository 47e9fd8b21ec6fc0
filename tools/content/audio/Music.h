#pragma once
// Songs, their charts, the home clips, the title music and the bonus stage music.
#include <functional>
#include <vector>

#include "audio/AssetSink.h"

namespace content {
// Jobs that each write one piece of music (and, for songs, its charts).
std::vector<std::function<void()>> musicJobs(AssetSink& sink);
// The song list, from the same plans and scores the jobs use.
void writeMusicList(AssetSink& sink);
}  // namespace content
