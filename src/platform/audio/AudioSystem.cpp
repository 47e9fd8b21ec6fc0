/*
 * Connects players on the calling side with the mixer that the device drives from its own thread.
 * Calls become MixerCommands, and what the mixer did comes back as reports that poll() collects,
 * both at the end of each frame and before timing queries. Two maps follow a voice: playing_ owns
 * the clip and stream the mixer reads until the mixer reports the end, while tracked_ holds the
 * anchor and end flag until the player forgets the voice. Without a device no mixer exists,
 * commands do nothing, and anchors are set at once from game time.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicFeeder.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Threads.h"
#include "platform/core/Time.h"

namespace bp {
namespace {

AudioSystem* g_current = nullptr;

// Counting from 1 leaves 0 free, which AudioSource uses for no voice.
std::uint64_t newVoiceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::int64_t toFrames(double seconds, int rate) { return static_cast<std::int64_t>(std::llround(seconds * rate)); }

}  // namespace

std::unique_ptr<AudioSystem> AudioSystem::createVirtual() { return std::make_unique<AudioSystem>(nullptr); }

std::unique_ptr<AudioSystem> AudioSystem::createWithDevice() {
    return std::make_unique<AudioSystem>(SdlAudioDevice::open());
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    AudioClip::registerDecoder();
    if (device_) {
        format_ = device_->format();
        mixer_ = std::make_unique<Mixer>(format_);
        clockLatency_ = device_->latency();
        clock_ = std::make_unique<DeviceClock>(format_.sampleRate, clockLatency_);
        feeder_ = std::make_unique<MusicFeeder>();
        AudioClip::setOutputFormat(format_);
        // Started last, because the device may ask the mixer for buffers from its own thread as
        // soon as this is called.
        device_->start(*mixer_);
    } else {
        format_ = AudioClip::outputFormat();
    }
    // Systems form a stack through previous_, so destroying the newest one makes the one before it
    // current again.
    previous_ = g_current;
    g_current = this;
}

AudioSystem::~AudioSystem() {
    // The device must stop asking for buffers before the mixer, clips and streams it reads from
    // are destroyed.
    if (device_) device_->stop();
    feeder_.reset();
    if (g_current == this) g_current = previous_;
}

AudioSystem& AudioSystem::current() {
    if (g_current) return *g_current;
    // Constructing the fallback also makes it g_current, so a system created later returns to it
    // when destroyed.
    static AudioSystem silent(nullptr);
    return silent;
}

std::uint32_t AudioSystem::newPlayerId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

double AudioSystem::streamTime() {
    if (!device_) return Time::time();
    poll();
    // A new callback timing or latency can move the clock's estimate back; the maximum holds the
    // reading still until the estimate catches up.
    lastStreamTime_ = std::max(lastStreamTime_, clock_->streamTimeAt(MonotonicClock::now()));
    return lastStreamTime_;
}

double AudioSystem::streamTimeAt(double monotonicSeconds) {
    // Game time has no history to look up, so the instant is placed by its distance from now: an
    // event 0.02 s old reads as game time minus 0.02.
    if (!device_) return Time::time() + (monotonicSeconds - MonotonicClock::now());
    poll();
    return clock_->streamTimeAt(monotonicSeconds);
}

std::optional<CallbackTiming> AudioSystem::lastCallback() {
    poll();
    return lastCallback_;
}

double AudioSystem::outputLatency() const { return device_ ? device_->latency() + latencyCorrection_ : 0.0; }

void AudioSystem::setLatencyCorrection(double seconds) {
    latencyCorrection_ = seconds;
    poll();
}

std::string AudioSystem::deviceName() const { return device_ ? device_->name() : "virtual"; }

std::uint64_t AudioSystem::startVoice(std::uint32_t player, std::shared_ptr<const AudioClip> clip, double position,
                                      bool loop, float volume, float scale, std::uint32_t generation, bool tracked) {
    const std::uint64_t voice = newVoiceId();
    // The virtual device begins a voice immediately, so its anchor is the current stream time. On
    // a real device it stays empty until the mixer's report.
    if (tracked) tracked_[voice] = {generation, device_ ? std::nullopt : std::optional(streamTime()), false};
    if (!device_) return voice;
    MixerCommand c;
    c.kind = MixerCommand::Kind::Start;
    c.voice = voice;
    c.player = player;
    c.generation = generation;
    c.clip = clip.get();
    // Positions travel as frames of the output format: 1.5 s at 48000 Hz is frame 72000.
    c.frame = toFrames(position, format_.sampleRate);
    c.volume = volume;
    c.scale = scale;
    c.loop = loop;
    std::shared_ptr<MusicStream> stream;
    if (clip->streamed()) {
        stream = std::make_shared<MusicStream>(*clip, std::clamp<std::int64_t>(c.frame, 0, clip->frames()));
        c.stream = stream.get();
        feeder_->add(stream);
    }
    // The command carries raw pointers, so the owners are stored before it is sent. They must stay
    // here until the mixer reports the voice ended, even if the player has dropped the clip.
    playing_[voice] = {std::move(clip), std::move(stream)};
    mixer_->send(c);
    return voice;
}

void AudioSystem::stopVoice(std::uint64_t voice) {
    if (!mixer_) return;
    MixerCommand c;
    c.kind = MixerCommand::Kind::Stop;
    c.voice = voice;
    mixer_->send(c);
}

void AudioSystem::stopPlayer(std::uint32_t player) {
    if (!mixer_) return;
    MixerCommand c;
    c.kind = MixerCommand::Kind::StopPlayer;
    c.player = player;
    mixer_->send(c);
}

void AudioSystem::seekVoice(std::uint64_t voice, double position, std::uint32_t generation) {
    // The old anchor belongs to the position before the seek, so it is dropped and only a report
    // with the new generation can fill it.
    if (auto it = tracked_.find(voice); it != tracked_.end())
        it->second = {generation, mixer_ ? std::nullopt : std::optional(streamTime()), false};
    if (!mixer_) return;
    MixerCommand c;
    c.kind = MixerCommand::Kind::Seek;
    c.voice = voice;
    c.generation = generation;
    c.frame = toFrames(position, format_.sampleRate);
    mixer_->send(c);
}

void AudioSystem::setVoiceLoop(std::uint64_t voice, bool loop) {
    if (!mixer_) return;
    MixerCommand c;
    c.kind = MixerCommand::Kind::SetLoop;
    c.voice = voice;
    c.loop = loop;
    mixer_->send(c);
}

void AudioSystem::setPlayerVolume(std::uint32_t player, float volume) {
    if (!mixer_) return;
    MixerCommand c;
    c.kind = MixerCommand::Kind::SetPlayerVolume;
    c.player = player;
    c.volume = volume;
    mixer_->send(c);
}

std::optional<double> AudioSystem::voiceAnchor(std::uint64_t voice, std::uint32_t generation) {
    poll();
    auto it = tracked_.find(voice);
    // A caller asking for a generation other than the tracked one gets nothing, the same answer as
    // for a voice that has not begun.
    if (it == tracked_.end() || it->second.generation != generation) return std::nullopt;
    return it->second.anchor;
}

bool AudioSystem::voiceEnded(std::uint64_t voice) {
    poll();
    auto it = tracked_.find(voice);
    return it != tracked_.end() && it->second.ended;
}

// Drops only the tracking; the clip stays held in playing_ for as long as the mixer may read it.
void AudioSystem::forgetVoice(std::uint64_t voice) { tracked_.erase(voice); }

void AudioSystem::release(std::uint64_t voice) {
    auto it = playing_.find(voice);
    if (it == playing_.end()) return;
    // The feeder is told to let go of the stream before the reference held here is given up.
    if (it->second.stream) feeder_->remove(it->second.stream.get());
    playing_.erase(it);
}

void AudioSystem::poll() {
    if (!mixer_) return;
    // Where threads are not available, the music buffers are filled from here, so poll() has to
    // run often enough to keep them ahead of playback.
    if constexpr (!kHasThreads) feeder_->fill();
    // A device may learn its latency after it started.
    if (const double latency = outputLatency(); latency != clockLatency_) {
        clockLatency_ = latency;
        clock_->setLatency(latency);
    }
    if (!mixer_->hasNews()) return;
    reports_.clear();
    timings_.clear();
    mixer_->collect(reports_, timings_);
    // Timings go into the clock before the voice reports are handled, so both are up to date when
    // poll() returns.
    for (const CallbackTiming& t : timings_) clock_->addCallback(t.time, t.deviceFrame);
    if (!timings_.empty()) lastCallback_ = timings_.back();
    for (const MixerReport& r : reports_) {
        // Done before the tracked_ lookup, since a voice that is untracked or already forgotten
        // still holds its clip and stream.
        if (r.kind == MixerReport::Kind::Ended) release(r.voice);
        auto it = tracked_.find(r.voice);
        if (it == tracked_.end()) continue;
        // An end counts whatever its generation, but an anchor must match the current one, or a
        // start reported before a seek would set the wrong origin. Device frame 96000 at 48000 Hz
        // gives anchor 2.0.
        if (r.kind == MixerReport::Kind::Ended) it->second.ended = true;
        else if (r.generation == it->second.generation)
            it->second.anchor = static_cast<double>(r.deviceFrame) / format_.sampleRate;
    }
}

}  // namespace bp
