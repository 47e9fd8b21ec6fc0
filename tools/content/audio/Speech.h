#pragma once
#include <string_view>

#include "audio/Pcm.h"

namespace content {
// Speaks Japanese text with espeak-ng in a raised female voice; mono PCM.
Pcm speak(std::string_view text);
}  // namespace content
