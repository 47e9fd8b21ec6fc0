#pragma once
// Mixes the playing voices into the device's buffers. The main thread sends
// commands and collects reports; render() runs on the device thread, where it
// takes the commands and hands back reports under a lock it only tries, and
// never allocates, blocks or logs.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace bp {

class AudioClip;
class MusicStream;

struct MixerCommand {
    enum class Kind { Start, Stop, StopPlayer, Seek, SetLoop, SetPlayerVolume };
    Kind kind = Kind::Start;
    std::uint64_t voice = 0;
    std::uint32_t player = 0;
    std::uint32_t generation = 0;
    const AudioClip* clip = nullptr;  // kept alive by the sender until the voice ends
    MusicStream* stream = nullptr;    // a streamed clip's frames, kept alive likewise
    std::int64_t frame = 0;           // start or seek position in clip frames
    float volume = 1.0f;              // the player's volume
    float scale = 1.0f;               // this voice's share of it
    bool loop = false;
};

struct MixerReport {
    enum class Kind { Started, Ended };
    Kind kind = Kind::Started;
    std::uint64_t voice = 0;
    std::uint32_t generation = 0;
    std::int64_t deviceFrame = 0;  // output frame at which the voice (re)started or ended
};

// When a buffer was asked for, and the output frame it begins with.
struct CallbackTiming {
    double time = 0;
    std::int64_t deviceFrame = 0;
};

class Mixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kTimingHistory = 64;

    explicit Mixer(AudioFormat format);
    AudioFormat format() const { return format_; }

    // Main thread.
    void send(const MixerCommand& command);
    // Reports and callback timings that arrived since the last call.
    void collect(std::vector<MixerReport>& reports, std::vector<CallbackTiming>& timings);
    // Cheap check whether collect() has anything new.
    bool hasNews() const;

    // Device thread: fills `frames` interleaved frames; callbackTime is the
    // monotonic time of the request.
    void render(float* out, int frames, double callbackTime);

private:
    struct Voice {
        std::uint64_t id = 0;  // 0: free slot
        std::uint32_t player = 0;
        std::uint32_t generation = 0;
        const AudioClip* clip = nullptr;
        MusicStream* stream = nullptr;
        bool waiting = false;  // a streamed voice not yet decoded at its position
        std::int64_t position = 0;
        float volume = 1.0f, scale = 1.0f;
        bool loop = false;
        bool finished = false;
        std::int64_t endFrame = 0;
    };
    static constexpr std::size_t kReportCapacity = 8 * kMaxVoices;

    void takeCommands();
    void apply(const MixerCommand& command, std::int64_t bufferStart);
    void finish(Voice& voice, std::int64_t deviceFrame);
    void mix(Voice& voice, float* out, int frames, std::int64_t bufferStart);
    void report(const MixerReport& report);
    void publish();
    Voice* find(std::uint64_t id);

    const AudioFormat format_;

    // Shared, under mutex_.
    std::mutex mutex_;
    std::vector<MixerCommand> incoming_;
    std::vector<MixerReport> outgoing_;
    std::array<CallbackTiming, kTimingHistory> sharedTimings_{};
    std::uint64_t sharedTimingCount_ = 0;
    std::atomic<std::uint64_t> published_{0};

    // Device thread only.
    std::array<Voice, kMaxVoices> voices_{};
    std::vector<MixerCommand> working_;
    std::size_t workIndex_ = 0;
    std::array<MixerReport, kReportCapacity> pending_{};
    std::size_t pendingCount_ = 0;
    std::array<CallbackTiming, kTimingHistory> timings_{};
    std::uint64_t timingCount_ = 0;
    std::int64_t framesRendered_ = 0;

    // Main thread only.
    std::uint64_t timingsSeen_ = 0;
    std::uint64_t publishedSeen_ = 0;
};

}  // namespace bp
