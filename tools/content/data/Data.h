#pragma once
#include "common/Output.h"

namespace content {
// Authored values under "data/": reward rates, shop prices, the sprite index
// and the layouts' documents.
void writeData(Output& out);
}
