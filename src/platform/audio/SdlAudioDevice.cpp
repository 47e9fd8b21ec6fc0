/*
 * Opens the default output through SDL, passes its callbacks to a Mixer and maintains an estimate
 * of the output latency. The estimate begins as one buffer; with a sound server, start() sets up a
 * query each second, on a thread or an SDL timer, and takeAnswer() folds the samples into
 * latency_. The mixer pointer changes only under SDL's device lock, which holds off the callback.
 * stop() has to come before the mixer is destroyed.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundServerLatency.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"

namespace bp {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("audio: no audio driver (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioDevice::callback;
    // Created before the device is opened, because the callback is given its address.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    want.userdata = device.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        Log::warning(std::string("audio: cannot open the audio device (") + SDL_GetError() + "), playing silently");
        // The destructor does nothing to SDL while id_ is 0, so the subsystem is shut down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->id_ = id;
    device->driver_ = SDL_GetCurrentAudioDriver();
    // SDL may choose another rate and buffer size, so what follows uses the values it returned.
    device->format_ = {have.freq, have.channels};
    // SDL does not report the hardware's delay; one buffer is queued ahead of
    // the one being filled.
    device->latency_ = static_cast<double>(have.samples) / have.freq;
    Log::info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(have.freq) + " Hz, " +
              std::to_string(have.samples) + " frames per buffer");
    if (!device->hasSoundServer())
        Log::info("audio: " + device->driver_ + " reports no latency; " + device->assumption());
    return device;
}

namespace {

// Takes a copy because nth_element reorders it. The list must not be empty; with an even count the
// upper middle is returned, 3 for 1, 2, 3, 4.
double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

// In a browser, the page's audio context answers (web/platform/audio/SoundServerLatency.cpp).
bool SdlAudioDevice::hasSoundServer() const {
    return driver_ == "pulseaudio" || driver_ == "pipewire" || driver_ == "emscripten";
}

// For 512 frames at 48000 Hz this says 10.67 ms.
std::string SdlAudioDevice::assumption() const {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.2f", latency_.load() * 1000);
    return std::string("the song clock assumes one buffer, ") + ms + " ms";
}

// A sink's latency follows the streams it plays, so the question is asked
// again every second, the first time once the stream has settled; the
// latency is the median of the recent samples.
void SdlAudioDevice::askTheSoundServer() {
    LatencyAnswers answers;
    SoundServerLatency server;
    std::unique_lock lock(queryMutex_);
    while (!queryStop_.wait_for(lock, std::chrono::seconds(1), [this] { return stopQuery_; })) {
        // Sampling runs unlocked so that the destructor can set stopQuery_ meanwhile; its join
        // still waits for the sample to finish.
        lock.unlock();
        const std::vector<double> samples = server.sample();
        lock.lock();
        if (!takeAnswer(samples, answers)) return;
    }
}

// Without threads the question is asked by a timer of the main thread, once
// the server answers (a browser starts the sound at the first gesture).
std::uint32_t SdlAudioDevice::askOnTimer(std::uint32_t interval, void* self) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // Returning the interval makes SDL call again; returning 0 ends the timer, and timer_ is
    // cleared so that the destructor does not remove it.
    if (!device->server_->connected()) return interval;
    if (device->takeAnswer(device->server_->sample(), device->answers_)) return interval;
    device->timer_ = 0;
    return 0;
}

// Returns whether to go on asking. No samples before a first answer ends the queries and leaves
// the one-buffer assumption; after one, the last latency stands and the asking continues.
bool SdlAudioDevice::takeAnswer(const std::vector<double>& samples, LatencyAnswers& answers) {
    constexpr std::size_t kKept = 200;
    std::deque<double>& recent = answers.recent;
    if (samples.empty() && answers.answered) return true;
    if (samples.empty()) {
        Log::info("audio: the sound server reports no latency for the stream; " + assumption());
        return false;
    }
    // A sink that changed its buffering starts the samples afresh.
    if (std::abs(median(samples) - latency_.load()) > 0.002) recent.clear();
    // The oldest samples beyond 200 are dropped, so the median follows the sink.
    recent.insert(recent.end(), samples.begin(), samples.end());
    while (recent.size() > kKept) recent.pop_front();
    const double latency = median({recent.begin(), recent.end()});
    const double before = latency_.exchange(latency);
    // Small changes are stored but not logged: 20.0 to 20.6 ms passes quietly, 20.0 to 22.0 ms is
    // told.
    if (answers.answered && std::abs(before - latency) < 0.001) return true;
    answers.answered = true;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.2f", latency * 1000);
    Log::info(std::string("audio: the sound server reports ") + ms + " ms of output latency");
    return true;
}

// The query ends first, since its thread uses members of this object, and the device closes before
// those the callback reads are gone.
SdlAudioDevice::~SdlAudioDevice() {
    {
        std::lock_guard lock(queryMutex_);
        stopQuery_ = true;
    }
    queryStop_.notify_all();
    if (latencyQuery_.joinable()) latencyQuery_.join();
    if (timer_ != 0) SDL_RemoveTimer(timer_);
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::start(Mixer& mixer) {
    SDL_LockAudioDevice(id_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(id_);
    SDL_PauseAudioDevice(id_, 0);
    if (!hasSoundServer()) return;
    if constexpr (kHasThreads) {
        // A second start() after stop() finds the thread still joinable and does not launch
        // another.
        if (!latencyQuery_.joinable()) latencyQuery_ = std::thread([this] { askTheSoundServer(); });
    } else if (timer_ == 0 && !server_) {
        server_ = std::make_unique<SoundServerLatency>();
        timer_ = SDL_AddTimer(1000, &SdlAudioDevice::askOnTimer, this);
    }
}

void SdlAudioDevice::stop() {
    SDL_PauseAudioDevice(id_, 1);
    SDL_LockAudioDevice(id_);
    // Once the lock has been held, no callback is still inside render(), and later ones find no
    // mixer and write silence.
    mixer_ = nullptr;
    SDL_UnlockAudioDevice(id_);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // Taken before mixing, so the time of the request does not include the work of rendering.
    const double now = MonotonicClock::now();
    auto* out = reinterpret_cast<float*>(stream);
    // With two channels a frame is 8 bytes, so 4096 bytes are 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * device->format_.channels);
    if (device->mixer_) device->mixer_->render(out, frames, now);
    else SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
}

}  // namespace bp
