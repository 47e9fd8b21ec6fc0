#pragma once
// Audio for the engine: the output device with its mixer, or the virtual
// device of the headless backend, which is silent and whose stream time is
// game time. Players (AudioSource) reach it through current(); main creates
// one and adds it to the engine so that its reports are collected each frame.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/DeviceClock.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"

namespace bp {

class AudioClip;
class AudioDevice;
class MusicFeeder;
class MusicStream;

class AudioSystem : public EngineSystem {
public:
    static std::unique_ptr<AudioSystem> createVirtual();
    // The SDL device, or the virtual one when it cannot be opened.
    static std::unique_ptr<AudioSystem> createWithDevice();

    // nullptr: the virtual device.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The newest live system; a silent virtual one when none was made.
    static AudioSystem& current();

    bool isVirtual() const { return !device_; }
    std::string deviceName() const;
    // The device's latency as reported, plus the correction.
    double outputLatency() const;
    // Where the latency a device reports is wrong, what to add to it, as
    // measured against the sound actually played.
    void setLatencyCorrection(double seconds);
    AudioFormat format() const { return format_; }

    // Seconds of the output stream being heard now; never less than the last
    // reading on a real device.
    double streamTime();
    double streamTimeAt(double monotonicSeconds);
    // The latest buffer request: the raw position the device reported.
    std::optional<CallbackTiming> lastCallback();

    // Voices of players. Positions are in seconds of the clip. A tracked
    // voice reports where it starts and whether it was refused, until
    // forgetVoice().
    std::uint64_t startVoice(std::uint32_t player, std::shared_ptr<const AudioClip> clip, double position, bool loop,
                             float volume, float scale, std::uint32_t generation, bool tracked);
    void stopVoice(std::uint64_t voice);
    void stopPlayer(std::uint32_t player);
    void seekVoice(std::uint64_t voice, double position, std::uint32_t generation);
    void setVoiceLoop(std::uint64_t voice, bool loop);
    void setPlayerVolume(std::uint32_t player, float volume);
    // Stream time from which the voice plays the given generation (start or
    // seek), once the device has begun it.
    std::optional<double> voiceAnchor(std::uint64_t voice, std::uint32_t generation);
    // The device ended or refused the voice.
    bool voiceEnded(std::uint64_t voice);
    void forgetVoice(std::uint64_t voice);

    static std::uint32_t newPlayerId();

    void endOfFrame() override { poll(); }

private:
    struct Tracked {
        std::uint32_t generation = 0;
        std::optional<double> anchor;
        bool ended = false;
    };
    void poll();
    void release(std::uint64_t voice);

    std::unique_ptr<AudioDevice> device_;
    AudioFormat format_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<DeviceClock> clock_;
    double latencyCorrection_ = 0;
    double clockLatency_ = 0;  // the latency the clock was last given
    double lastStreamTime_ = 0;
    std::optional<CallbackTiming> lastCallback_;
    std::unique_ptr<MusicFeeder> feeder_;
    struct Held {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<MusicStream> stream;
    };
    std::map<std::uint64_t, Held> playing_;  // what the mixer's voices read
    std::map<std::uint64_t, Tracked> tracked_;
    std::vector<MixerReport> reports_;
    std::vector<CallbackTiming> timings_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace bp
