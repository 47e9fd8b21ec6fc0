#pragma once
// A decoded sound: interleaved float samples, ready for the mixer. Clips are
// decoded from Ogg Vorbis or WAV off the audio thread and converted once to
// the output format, so playing one never decodes or converts.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace bp {

class AudioClip {
public:
    AudioClip(std::string name, AudioFormat format, std::vector<float> samples);

    const std::string& name() const { return name_; }
    AudioFormat format() const { return format_; }
    std::int64_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / format_.sampleRate; }
    const std::vector<float>& samples() const { return samples_; }

    // Decodes a file (".ogg", ".wav") and converts it to the output format;
    // the clip's name is the file's stem. Throws std::runtime_error on a file
    // that cannot be read.
    static std::shared_ptr<const AudioClip> decode(const std::filesystem::path& file);
    // The same sound resampled and remixed to another format.
    std::shared_ptr<const AudioClip> convertedTo(AudioFormat format) const;

    // The format decoded clips are converted to: the open device's.
    static AudioFormat outputFormat();
    static void setOutputFormat(AudioFormat format);

    // Makes Resources decode ".ogg" and ".wav" files as clips.
    static void registerDecoder();

private:
    std::string name_;
    AudioFormat format_;
    std::vector<float> samples_;
    std::int64_t frames_;
};

}  // namespace bp
