#pragma once
// One voice of a streamed clip: its file decoded and converted to the output
// format a little ahead of the voice, in a ring of frames between the
// feeder's worker thread (the one producer) and the device thread (the one
// consumer). The stream repeats the clip without end, so a looping voice
// runs on without a gap. Consumer calls never block, allocate or decode.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace bp {

class AudioClip;

class MusicStream {
public:
    static constexpr std::int64_t kRingFrames = 1 << 16;
    // Frames ahead of the position before a voice starts or resumes from a seek.
    static constexpr std::int64_t kReadyFrames = 4096;

    // Begins at a frame of a streamed clip.
    MusicStream(const AudioClip& clip, std::int64_t startFrame);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Device thread.
    bool ready() const;
    // Moves on by `frames` frames, adding those decoded times gain into
    // out; the number it had. Frames the worker had not reached yet pass in
    // silence, so that the position stays true, and it catches up.
    int mixInto(float* out, int frames, float gain);
    // Plays on from another clip frame once the worker has decoded it.
    void seek(std::int64_t clipFrame);

    // Worker thread: decodes while there is room; false once the file
    // cannot be read.
    bool fill();

private:
    struct Decoder;

    const int channels_;
    const std::int64_t clipFrames_;
    std::vector<float> ring_;
    std::unique_ptr<Decoder> decoder_;

    // Written by the consumer.
    std::atomic<std::int64_t> seekTarget_;
    std::atomic<std::uint32_t> seekEpoch_{0};
    std::atomic<std::int64_t> readFrame_;
    std::uint32_t consumerEpoch_ = 0;
    // Written by the producer: the frames [readFrame_, writeFrame_) of
    // bufferEpoch_ are in the ring.
    std::atomic<std::int64_t> writeFrame_;
    std::atomic<std::uint32_t> bufferEpoch_{0};
    std::uint32_t producerEpoch_ = 0;
    bool failed_ = false;
};

}  // namespace bp
