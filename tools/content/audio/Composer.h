#pragma once
#include "audio/Score.h"
#include "audio/SongPlan.h"

namespace content {
// Writes a whole piece from its plan. The same plan always gives the same score.
Score compose(const SongPlan& plan);
}  // namespace content
