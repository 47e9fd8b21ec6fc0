// The browser has no sound server to ask: its audio context's own latency is what the song
// clock can take, and the device falls back to assuming one buffer.
#include "platform/audio/SoundServerLatency.h"

namespace bp {

class SoundServerLatency::Connection {};

SoundServerLatency::SoundServerLatency() = default;
SoundServerLatency::~SoundServerLatency() = default;

bool SoundServerLatency::connected() const { return false; }

std::vector<double> SoundServerLatency::sample() { return {}; }

}  // namespace bp
