// In a browser the audio context is the sound server: its outputLatency (the output device's
// delay) and baseLatency (its own buffering) tell how long a frame handed to it waits before it
// is heard. Asked from the device's latency thread, answered on the page's main thread.
#include "platform/audio/SoundServerLatency.h"

#include <emscripten.h>

#include <chrono>
#include <thread>

namespace bp {
namespace {

constexpr double kNotRunning = -1;  // no gesture yet: the browser holds the context back
constexpr double kUnknown = -2;     // a browser without outputLatency

double contextLatency() {
    return MAIN_THREAD_EM_ASM_DOUBLE({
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

bool SoundServerLatency::connected() const { return true; }

// Waits for the first tap that starts the sound, then samples over a fifth of a second.
std::vector<double> SoundServerLatency::sample() {
    while (contextLatency() == kNotRunning) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(40));
        const double latency = contextLatency();
        if (latency == kUnknown) return {};
        if (latency > 0) samples.push_back(latency);
    }
    return samples;
}

}  // namespace bp
