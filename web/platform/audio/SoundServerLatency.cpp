// In a browser the audio context is the sound server: its outputLatency (the output device's
// delay) and baseLatency (its own buffering) tell how long a frame handed to it waits before it
// is heard. Asked by the device's timer on the page's main thread.
#include "platform/audio/SoundServerLatency.h"

#include <emscripten.h>

namespace bp {
namespace {

constexpr double kNotRunning = -1;  // no gesture yet: the browser holds the context back
// -2 (no sample): a browser without outputLatency.

double contextLatency() {
    return EM_ASM_DOUBLE({
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context || context.state != 'running') return -1;
        if (typeof context.outputLatency != 'number') return -2;
        return context.outputLatency + (context.baseLatency || 0);
    });
}

}  // namespace

class SoundServerLatency::Connection {};

SoundServerLatency::SoundServerLatency() = default;
SoundServerLatency::~SoundServerLatency() = default;

// The browser holds the context back until the first gesture.
bool SoundServerLatency::connected() const { return contextLatency() != kNotRunning; }

std::vector<double> SoundServerLatency::sample() {
    const double latency = contextLatency();
    if (latency > 0) return {latency};
    return {};
}

}  // namespace bp
