#pragma once
#include "audio/Score.h"

namespace content {
// Short fanfares written note by note: the end of the bonus stage and the result.
Score bonusFinishJingle();
Score resultFanfare();
}  // namespace content
