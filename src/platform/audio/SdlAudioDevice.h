#pragma once
// The SDL audio device: float frames at the device's rate, buffers asked
// for on SDL's audio thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace bp {

class SdlAudioDevice : public AudioDevice {
public:
    // nullptr (and a warning in the log) when no device can be opened.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    std::string name() const override { return driver_; }
    AudioFormat format() const override { return format_; }
    double latency() const override { return latency_; }
    void start(Mixer& mixer) override;
    void stop() override;

private:
    SdlAudioDevice() = default;
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t id_ = 0;
    std::string driver_;
    AudioFormat format_;
    double latency_ = 0;
    Mixer* mixer_ = nullptr;
};

}  // namespace bp
