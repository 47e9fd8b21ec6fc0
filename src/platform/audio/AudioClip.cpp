#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <sndfile.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/res/Resources.h"

namespace bp {
namespace {

std::atomic<int> g_outputRate{48000};
std::atomic<int> g_outputChannels{2};

std::vector<float> readAll(const std::filesystem::path& file, SF_INFO& info) {
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
    if (!sound) throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    if (info.channels <= 0 || info.samplerate <= 0) throw std::runtime_error("no sound in " + file.string());
    std::vector<float> samples;
    if (info.frames > 0) samples.reserve(static_cast<std::size_t>(info.frames) * info.channels);
    std::vector<float> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(sound.get(), chunk.data(), 4096);
        if (got <= 0) break;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR) throw std::runtime_error("cannot decode " + file.string() + ": " + sf_strerror(sound.get()));
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, AudioFormat format, std::vector<float> samples)
    : name_(std::move(name)), format_(format), samples_(std::move(samples)),
      frames_(static_cast<std::int64_t>(samples_.size()) / format.channels) {
    samples_.resize(static_cast<std::size_t>(frames_) * format.channels);
}

std::shared_ptr<const AudioClip> AudioClip::decode(const std::filesystem::path& file) {
    SF_INFO info{};
    auto samples = readAll(file, info);
    AudioClip decoded(file.stem().string(), {info.samplerate, info.channels}, std::move(samples));
    const AudioFormat target = outputFormat();
    if (decoded.format() == target) return std::make_shared<const AudioClip>(std::move(decoded));
    return decoded.convertedTo(target);
}

std::shared_ptr<const AudioClip> AudioClip::convertedTo(AudioFormat target) const {
    if (target == format_) return std::make_shared<const AudioClip>(name_, format_, samples_);
    std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(format_.channels), format_.sampleRate, AUDIO_F32SYS,
                           static_cast<Uint8>(target.channels), target.sampleRate),
        &SDL_FreeAudioStream);
    if (!stream) throw std::runtime_error("cannot convert " + name_ + ": " + SDL_GetError());
    // The resampler holds back the end of its input, so feed silence after
    // the sound and keep exactly the converted length.
    std::vector<float> input(samples_);
    input.resize(samples_.size() + 4096 * static_cast<std::size_t>(format_.channels), 0.0f);
    if (SDL_AudioStreamPut(stream.get(), input.data(), static_cast<int>(input.size() * sizeof(float))) != 0)
        throw std::runtime_error("cannot convert " + name_ + ": " + SDL_GetError());
    SDL_AudioStreamFlush(stream.get());
    const auto frames = static_cast<std::size_t>(std::llround(static_cast<double>(frames_) * target.sampleRate / format_.sampleRate));
    std::vector<float> out(frames * static_cast<std::size_t>(target.channels));
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size() * sizeof(float)));
    out.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    return std::make_shared<const AudioClip>(name_, target, std::move(out));
}

AudioFormat AudioClip::outputFormat() { return {g_outputRate.load(), g_outputChannels.load()}; }

void AudioClip::setOutputFormat(AudioFormat format) {
    g_outputRate = format.sampleRate;
    g_outputChannels = format.channels;
}

void AudioClip::registerDecoder() {
    Resources::registerDecoder<AudioClip>({".ogg", ".wav"}, [](const std::filesystem::path& file) -> std::shared_ptr<const AudioClip> {
        try {
            return decode(file);
        } catch (const std::exception& e) {
            Log::error(std::string("audio: ") + e.what());
            return nullptr;
        }
    });
}

}  // namespace bp
