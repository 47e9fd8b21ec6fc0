#pragma once
// Sample data for the audio tests: tones, ramps and their measures, and the
// writer of sound files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFormat.h"
#include "support/SoundFile.h"

namespace audiotest {

// Interleaved frames of a sine per channel (0 Hz: silence).
inline std::vector<float> sines(int rate, double seconds, std::vector<double> hertz, float amplitude = 0.5f) {
    const auto channels = hertz.size();
    const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < channels; ++c)
            out[i * channels + c] =
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz[c] * i / rate));
    return out;
}

// Root mean square of one channel.
inline double rms(const bp::AudioClip& clip, int channel) {
    const auto& s = clip.samples();
    const int channels = clip.format().channels;
    double sum = 0;
    for (std::size_t i = channel; i < s.size(); i += channels) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(clip.frames()));
}

// Rising zero crossings of one channel per second: the tone's frequency.
inline double frequency(const bp::AudioClip& clip, int channel) {
    const auto& s = clip.samples();
    const int channels = clip.format().channels;
    int crossings = 0;
    for (std::size_t i = channel + channels; i < s.size(); i += channels)
        if (s[i - channels] < 0 && s[i] >= 0) ++crossings;
    return crossings / clip.length();
}

// A clip whose every sample holds the value of its frame index times `step`.
inline std::shared_ptr<const bp::AudioClip> ramp(int frames, float step = 0.001f, bp::AudioFormat format = {48000, 2}) {
    std::vector<float> s(static_cast<std::size_t>(frames) * format.channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < format.channels; ++c) s[static_cast<std::size_t>(i) * format.channels + c] = i * step;
    return std::make_shared<const bp::AudioClip>("ramp", format, std::move(s));
}

inline std::shared_ptr<const bp::AudioClip> constant(double seconds, float value, bp::AudioFormat format = {48000, 2}) {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * format.sampleRate));
    return std::make_shared<const bp::AudioClip>("constant", format,
                                                 std::vector<float>(frames * format.channels, value));
}

}  // namespace audiotest
