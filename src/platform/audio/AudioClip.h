#pragma once
// A sound in the output format, ready for the mixer: either decoded whole
// into interleaved float samples (effects, voices), or, for long music,
// streamed: only its file and length are kept, and each voice that plays it
// decodes the file a little ahead on a worker thread. Either way playing
// one never decodes or converts on the device thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace bp {

class AudioClip {
public:
    // Files longer than this are streamed.
    static constexpr double kStreamedAbove = 10.0;

    AudioClip(std::string name, AudioFormat format, std::vector<float> samples);

    const std::string& name() const { return name_; }
    AudioFormat format() const { return format_; }
    std::int64_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / format_.sampleRate; }
    // Empty for a streamed clip.
    const std::vector<float>& samples() const { return samples_; }

    bool streamed() const { return !file_.empty(); }
    // A streamed clip's file and the format stored in it.
    const std::filesystem::path& file() const { return file_; }
    AudioFormat sourceFormat() const { return sourceFormat_; }

    // Decodes a file (".ogg", ".wav") and converts it to the output format;
    // the clip's name is the file's stem. Throws std::runtime_error on a file
    // that cannot be read.
    static std::shared_ptr<const AudioClip> decode(const std::filesystem::path& file);
    // A streamed clip when the file is long, else the decoded one; throws as
    // decode() does.
    static std::shared_ptr<const AudioClip> open(const std::filesystem::path& file);
    // The same sound resampled and remixed to another format.
    std::shared_ptr<const AudioClip> convertedTo(AudioFormat format) const;

    // The format decoded clips are converted to: the open device's.
    static AudioFormat outputFormat();
    static void setOutputFormat(AudioFormat format);

    // Makes Resources open ".ogg" and ".wav" files as clips.
    static void registerDecoder();

private:
    AudioClip(std::string name, AudioFormat format, std::filesystem::path file, AudioFormat sourceFormat,
              std::int64_t sourceFrames);

    std::string name_;
    AudioFormat format_;
    std::vector<float> samples_;
    std::int64_t frames_;
    std::filesystem::path file_;
    AudioFormat sourceFormat_;
    std::int64_t sourceFrames_ = 0;
};

}  // namespace bp
