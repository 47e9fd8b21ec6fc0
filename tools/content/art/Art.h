#pragma once
#include "common/Output.h"

namespace content {
// Pictures, captions, comics and the contact sheet.
void writeArt(Output& out, unsigned threads);
}  // namespace content
