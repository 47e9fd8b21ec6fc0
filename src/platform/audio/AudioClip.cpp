/*
 * Turns sound files into clips in the device's format. open() looks at the frame count in the
 * header and either reads and converts the samples at once or keeps just the path and a computed
 * length; decode() takes the first way whatever the length. The target is the output format held
 * in two process-wide atomics, so a clip loaded before that format is set may have to be converted
 * again when it is played. Failures are thrown, and the handler given to Resources logs them and
 * returns null.
 */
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

// 48000 Hz stereo holds until setOutputFormat() is called, so files can be decoded with no device
// open.
std::atomic<int> g_outputRate{48000};
std::atomic<int> g_outputChannels{2};

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// The channel and rate check protects later code, which divides by both. With no handle to ask
// after a failed open, sf_strerror(nullptr) gives the reason.
SoundFile openSound(const std::filesystem::path& file, SF_INFO& info) {
    SoundFile sound(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
    if (!sound) throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    if (info.channels <= 0 || info.samplerate <= 0) throw std::runtime_error("no sound in " + file.string());
    return sound;
}

// Rounds to the nearest frame: 1000 frames at 44100 Hz become 1088 at 48000 Hz (1088.4 before
// rounding).
std::int64_t convertedFrames(std::int64_t frames, int fromRate, int toRate) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(frames) * toRate / fromRate));
}

std::vector<float> readAll(const std::filesystem::path& file, SNDFILE* sound, const SF_INFO& info) {
    std::vector<float> samples;
    // The header's frame count only sizes the reservation; the loop below decides how much is
    // really read.
    if (info.frames > 0) samples.reserve(static_cast<std::size_t>(info.frames) * info.channels);
    std::vector<float> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(sound, chunk.data(), 4096);
        if (got <= 0) break;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    // A read that stops on an error looks like the end of the file, so the error state tells them
    // apart.
    if (sf_error(sound) != SF_ERR_NO_ERROR)
        throw std::runtime_error("cannot decode " + file.string() + ": " + sf_strerror(sound));
    return samples;
}

// The whole file, in the output format.
std::shared_ptr<const AudioClip> decoded(const std::filesystem::path& file, SNDFILE* sound, const SF_INFO& info) {
    AudioClip whole(file.stem().string(), {info.samplerate, info.channels}, readAll(file, sound, info));
    if (whole.format() == AudioClip::outputFormat()) return std::make_shared<const AudioClip>(std::move(whole));
    return whole.convertedTo(AudioClip::outputFormat());
}

}  // namespace

// frames_ is counted from samples_ after the move, which relies on samples_ being declared before
// frames_. An incomplete last frame is dropped: 5 stereo samples give 2 frames and keep 4 samples.
AudioClip::AudioClip(std::string name, AudioFormat format, std::vector<float> samples)
    : name_(std::move(name)),
      format_(format),
      samples_(std::move(samples)),
      frames_(static_cast<std::int64_t>(samples_.size()) / format.channels) {
    samples_.resize(static_cast<std::size_t>(frames_) * format.channels);
}

// Leaves samples_ empty; the non-empty path is what makes streamed() true.
AudioClip::AudioClip(std::string name, AudioFormat format, std::filesystem::path file, AudioFormat sourceFormat,
                     std::int64_t sourceFrames)
    : name_(std::move(name)),
      format_(format),
      frames_(convertedFrames(sourceFrames, sourceFormat.sampleRate, format.sampleRate)),
      file_(std::move(file)),
      sourceFormat_(sourceFormat),
      sourceFrames_(sourceFrames) {}

std::shared_ptr<const AudioClip> AudioClip::open(const std::filesystem::path& file) {
    SF_INFO info{};
    SoundFile sound = openSound(file, info);
    // Compares in frames: at 44100 Hz the limit is 441000, and a file of exactly that length is
    // still decoded whole.
    if (static_cast<double>(info.frames) <= kStreamedAbove * info.samplerate) return decoded(file, sound.get(), info);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(file.stem().string(), outputFormat(), file, {info.samplerate, info.channels}, info.frames));
}

std::shared_ptr<const AudioClip> AudioClip::decode(const std::filesystem::path& file) {
    SF_INFO info{};
    SoundFile sound = openSound(file, info);
    return decoded(file, sound.get(), info);
}

std::shared_ptr<const AudioClip> AudioClip::convertedTo(AudioFormat target) const {
    // Nothing is resampled for a streamed clip. Its length is worked out afresh from the source
    // frames, so rounding does not add up over repeated conversions.
    if (streamed())
        return std::shared_ptr<const AudioClip>(new AudioClip(name_, target, file_, sourceFormat_, sourceFrames_));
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
    // Flushing makes the stream convert what it still buffers, so the single read below can fetch
    // it.
    SDL_AudioStreamFlush(stream.get());
    const auto frames = static_cast<std::size_t>(convertedFrames(frames_, format_.sampleRate, target.sampleRate));
    std::vector<float> out(frames * static_cast<std::size_t>(target.channels));
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size() * sizeof(float)));
    // The count is in bytes. A short read shortens the clip, and an error or no data leaves it
    // empty.
    out.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    return std::make_shared<const AudioClip>(name_, target, std::move(out));
}

AudioFormat AudioClip::outputFormat() { return {g_outputRate.load(), g_outputChannels.load()}; }

void AudioClip::setOutputFormat(AudioFormat format) {
    g_outputRate = format.sampleRate;
    g_outputChannels = format.channels;
}

void AudioClip::registerDecoder() {
    Resources::registerDecoder<AudioClip>({".ogg", ".wav"},
                                          [](const std::filesystem::path& file) -> std::shared_ptr<const AudioClip> {
                                              try {
                                                  return open(file);
                                              } catch (const std::exception& e) {
                                                  Log::error(std::string("audio: ") + e.what());
                                                  return nullptr;
                                              }
                                          });
}

}  // namespace bp
