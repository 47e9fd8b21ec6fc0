#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "audio/Pcm.h"

namespace content {
// Ogg Vorbis at a variable-bit-rate quality (-0.1 to 1). The stream serial
// number comes from the clip's name, so the bytes depend on nothing else.
std::vector<std::uint8_t> encodeVorbis(const Pcm& pcm, float quality, std::string_view name);
}  // namespace content
