#pragma once
// The SDL audio device: float frames at the device's rate, buffers asked
// for on SDL's audio thread. Its latency is what the sound server reports
// for the stream (PulseAudio, PipeWire), asked again every second; until
// then, or where nothing reports it, one buffer.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundServerLatency.h"

namespace bp {

class SdlAudioDevice : public AudioDevice {
public:
    // nullptr (and a warning in the log) when no device can be opened.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    std::string name() const override { return driver_; }
    AudioFormat format() const override { return format_; }
    double latency() const override { return latency_.load(); }
    void start(Mixer& mixer) override;
    void stop() override;

private:
    SdlAudioDevice() = default;
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t id_ = 0;
    std::string driver_;
    AudioFormat format_;
    bool hasSoundServer() const;
    std::string assumption() const;
    void askTheSoundServer();
    struct LatencyAnswers {
        std::deque<double> recent;
        bool answered = false;
    };
    // Takes one answer into the latency; false once the server has none to give.
    bool takeAnswer(const std::vector<double>& samples, LatencyAnswers& answers);
    static std::uint32_t askOnTimer(std::uint32_t interval, void* self);

    std::atomic<double> latency_ = 0;
    std::thread latencyQuery_;
    std::mutex queryMutex_;
    std::condition_variable queryStop_;
    bool stopQuery_ = false;
    // Without threads: the server asked by the timer, and its answers so far.
    std::unique_ptr<SoundServerLatency> server_;
    LatencyAnswers answers_;
    int timer_ = 0;
    Mixer* mixer_ = nullptr;
};

}  // namespace bp
