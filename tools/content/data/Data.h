#pragma once
#include "common/Output.h"

namespace content {
// Generated values under "data/": reward rates, shop prices and the sprite
// index (the layouts' documents beside them are edited in place).
void writeData(Output& out);
}  // namespace content
