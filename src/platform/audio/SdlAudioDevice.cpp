/*
 * Connects a Mixer to SDL's audio callback. open() starts the audio subsystem and opens a device
 * that SDL leaves paused, so the fields filled in afterwards are set before any callback reads
 * them. start() hands over the mixer and unpauses, after which SDL's audio thread calls callback()
 * for each buffer. The mixer pointer is shared between the threads and changes only under SDL's
 * device lock.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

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
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // Only rate and buffer size may differ from the request. SDL converts the rest, so callback()
    // can rely on float samples in two channels.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        Log::warning(std::string("audio: cannot open the audio device (") + SDL_GetError() + "), playing silently");
        // The device object still has id_ 0 here, so its destructor returns early and the
        // subsystem is quit just once.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->id_ = id;
    device->driver_ = SDL_GetCurrentAudioDriver();
    device->format_ = {have.freq, have.channels};
    // SDL does not report the hardware's delay; one buffer is queued ahead of
    // the one being filled.
    device->latency_ = static_cast<double>(have.samples) / have.freq;
    Log::info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(have.freq) + " Hz, " +
              std::to_string(have.samples) + " frames per buffer");
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::start(Mixer& mixer) {
    SDL_LockAudioDevice(id_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(id_);
    SDL_PauseAudioDevice(id_, 0);
}

void SdlAudioDevice::stop() {
    SDL_PauseAudioDevice(id_, 1);
    // Taking the lock waits for a callback in progress, so the caller may destroy the mixer once
    // this returns.
    SDL_LockAudioDevice(id_);
    mixer_ = nullptr;
    SDL_UnlockAudioDevice(id_);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const double now = MonotonicClock::now();
    auto* out = reinterpret_cast<float*>(stream);
    // A stereo float frame takes 8 bytes, so 4096 bytes are 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * device->format_.channels);
    if (device->mixer_) device->mixer_->render(out, frames, now);
    else SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
}

}  // namespace bp
