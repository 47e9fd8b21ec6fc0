#pragma once
#include "common/Output.h"

namespace content {
// Authored values under "data/": reward rates, shop prices and the sprite index.
void writeData(Output& out);
}
