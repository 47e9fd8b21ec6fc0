#include "platform/audio/MusicStream.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <numeric>

#include "platform/audio/AudioClip.h"

namespace bp {
namespace {

constexpr int kChunkFrames = 4096;
// Converted frames decoded before a seek's position and dropped.
constexpr std::int64_t kSettleFrames = 512;

}  // namespace

// The clip's file read from a frame on and converted to the output format,
// one lap of exactly the clip's frames after another. The converter is fed
// whole units of the two rates' ratio (147 frames at 44.1 kHz are 160 at
// 48 kHz), so no fraction of a frame is lost between chunks and a seek lands
// on the same phase as converting the whole file does.
struct MusicStream::Decoder {
    const std::filesystem::path file;
    const AudioFormat source, output;
    const std::int64_t clipFrames;
    const std::int64_t sourceUnit, outputUnit;
    SNDFILE* sound = nullptr;
    SDL_AudioStream* converter = nullptr;  // nullptr when the file is in the output format
    std::vector<float> input;
    std::vector<float> chunk;
    std::int64_t lapFrame = 0;  // clip frame of the next output frame
    std::int64_t discard = 0;   // converted frames before lapFrame, there to settle the converter
    bool drained = false;       // the converter has been given the end of the file

    Decoder(const AudioClip& clip)
        : file(clip.file()),
          source(clip.sourceFormat()),
          output(clip.format()),
          clipFrames(clip.frames()),
          sourceUnit(source.sampleRate / std::gcd(source.sampleRate, output.sampleRate)),
          outputUnit(output.sampleRate / std::gcd(source.sampleRate, output.sampleRate)),
          chunk(std::size_t(kChunkFrames) * std::size_t(clip.format().channels)) {}

    ~Decoder() {
        if (converter) SDL_FreeAudioStream(converter);
        if (sound) sf_close(sound);
    }

    bool open() {
        SF_INFO info{};
        sound = sf_open(file.c_str(), SFM_READ, &info);
        if (!sound || info.channels != source.channels || info.samplerate != source.sampleRate) return false;
        input.resize(std::size_t(sourceUnit * std::max<std::int64_t>(1, kChunkFrames / sourceUnit)) *
                     std::size_t(source.channels));
        if (source == output) return true;
        converter = SDL_NewAudioStream(AUDIO_F32SYS, Uint8(source.channels), source.sampleRate, AUDIO_F32SYS,
                                       Uint8(output.channels), output.sampleRate);
        return converter != nullptr;
    }

    bool seekTo(std::int64_t clipFrame) {
        lapFrame = std::clamp<std::int64_t>(clipFrame, 0, clipFrames);
        drained = false;
        std::int64_t unit = lapFrame / outputUnit;
        if (converter) {
            SDL_AudioStreamClear(converter);
            unit = std::max<std::int64_t>(0, unit - std::max<std::int64_t>(1, kSettleFrames / outputUnit));
        }
        discard = lapFrame - unit * outputUnit;
        return sf_seek(sound, sf_count_t(unit * sourceUnit), SEEK_SET) >= 0;
    }

    // Converted frames into dst; fewer only at the end of the file.
    int convert(float* dst, int frames) {
        const int frameBytes = output.channels * int(sizeof(float));
        const int sourceFrames = int(input.size()) / source.channels;
        while (SDL_AudioStreamAvailable(converter) < int(discard + frames) * frameBytes && !drained) {
            const sf_count_t read = sf_readf_float(sound, input.data(), sourceFrames);
            if (read > 0) {
                SDL_AudioStreamPut(converter, input.data(), int(read) * source.channels * int(sizeof(float)));
                continue;
            }
            // The converter holds back the end of its input: push it out.
            std::fill(input.begin(), input.end(), 0.0f);
            SDL_AudioStreamPut(converter, input.data(), int(input.size() * sizeof(float)));
            SDL_AudioStreamFlush(converter);
            drained = true;
        }
        while (discard > 0) {
            const int taken =
                SDL_AudioStreamGet(converter, dst, int(std::min<std::int64_t>(discard, frames)) * frameBytes);
            if (taken <= 0) return 0;
            discard -= taken / frameBytes;
        }
        const int taken = SDL_AudioStreamGet(converter, dst, frames * frameBytes);
        return taken > 0 ? taken / frameBytes : 0;
    }

    // Exactly `frames` frames into chunk, silence past the end of the file.
    bool produce(int frames) {
        const int channels = output.channels;
        int done = 0;
        while (done < frames) {
            if (lapFrame >= clipFrames && !seekTo(0)) return false;
            const int want = int(std::min<std::int64_t>(frames - done, clipFrames - lapFrame));
            float* dst = chunk.data() + std::size_t(done) * channels;
            int got = 0;
            if (!converter) {
                const sf_count_t read = sf_readf_float(sound, dst, want);
                if (read < 0) return false;
                got = int(read);
            } else {
                got = convert(dst, want);
            }
            std::fill(dst + std::size_t(got) * channels, dst + std::size_t(want) * channels, 0.0f);
            done += want;
            lapFrame += want;
        }
        return true;
    }
};

MusicStream::MusicStream(const AudioClip& clip, std::int64_t startFrame)
    : channels_(clip.format().channels),
      clipFrames_(clip.frames()),
      ring_(std::size_t(kRingFrames) * std::size_t(clip.format().channels)),
      decoder_(std::make_unique<Decoder>(clip)),
      seekTarget_(startFrame),
      seekEpoch_(1),
      readFrame_(startFrame),
      consumerEpoch_(1),
      writeFrame_(startFrame) {}

MusicStream::~MusicStream() = default;

bool MusicStream::ready() const {
    return bufferEpoch_.load(std::memory_order_acquire) == consumerEpoch_ &&
           writeFrame_.load(std::memory_order_acquire) - readFrame_.load(std::memory_order_relaxed) >= kReadyFrames;
}

int MusicStream::mixInto(float* out, int frames, float gain) {
    const std::int64_t read = readFrame_.load(std::memory_order_relaxed);
    int n = 0;
    if (bufferEpoch_.load(std::memory_order_acquire) == consumerEpoch_)
        n = int(std::clamp<std::int64_t>(writeFrame_.load(std::memory_order_acquire) - read, 0, frames));
    for (int i = 0; i < n; ++i) {
        const float* src = ring_.data() + std::size_t((read + i) % kRingFrames) * channels_;
        float* dst = out + std::size_t(i) * channels_;
        for (int c = 0; c < channels_; ++c) dst[c] += src[c] * gain;
    }
    readFrame_.store(read + frames, std::memory_order_release);
    return n;
}

void MusicStream::seek(std::int64_t clipFrame) {
    readFrame_.store(clipFrame, std::memory_order_relaxed);
    seekTarget_.store(clipFrame, std::memory_order_relaxed);
    seekEpoch_.store(++consumerEpoch_, std::memory_order_release);
}

bool MusicStream::fill() {
    if (failed_) return false;
    if (!decoder_->sound && !decoder_->open()) failed_ = true;
    for (;;) {
        if (failed_) return false;
        const std::uint32_t epoch = seekEpoch_.load(std::memory_order_acquire);
        if (epoch != producerEpoch_) {
            const std::int64_t target = seekTarget_.load(std::memory_order_relaxed);
            if (!decoder_->seekTo(target % clipFrames_)) failed_ = true;
            producerEpoch_ = epoch;
            writeFrame_.store(target, std::memory_order_relaxed);
            bufferEpoch_.store(epoch, std::memory_order_release);
            continue;
        }
        const std::int64_t write = writeFrame_.load(std::memory_order_relaxed);
        const std::int64_t read = readFrame_.load(std::memory_order_acquire);
        if (read > write) {
            // The voice has passed what was decoded: go on from where it is.
            if (!decoder_->seekTo(read % clipFrames_)) failed_ = true;
            writeFrame_.store(read, std::memory_order_release);
            continue;
        }
        // Full, or a seek not taken yet has left the two far apart.
        if (write - read > kRingFrames - kChunkFrames) return true;
        if (!decoder_->produce(kChunkFrames)) {
            failed_ = true;
            continue;
        }
        for (int i = 0; i < kChunkFrames; ++i)
            std::copy_n(decoder_->chunk.data() + std::size_t(i) * channels_, channels_,
                        ring_.data() + std::size_t((write + i) % kRingFrames) * channels_);
        writeFrame_.store(write + kChunkFrames, std::memory_order_release);
    }
}

}  // namespace bp
