#pragma once
// An output device that asks the mixer for buffers on its own thread.
#include <string>

#include "platform/audio/AudioFormat.h"

namespace bp {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string name() const = 0;
    virtual AudioFormat format() const = 0;
    // Seconds from a buffer request until its first frame is heard.
    virtual double latency() const = 0;
    // Starts asking `mixer` for buffers; the mixer outlives the device's use of it.
    virtual void start(Mixer& mixer) = 0;
    virtual void stop() = 0;
};

}  // namespace bp
