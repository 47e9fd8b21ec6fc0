#pragma once
// Sound files written for the tests with libsndfile.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <vector>

#include "platform/audio/AudioFormat.h"

// Writes interleaved samples as SF_FORMAT_WAV | SF_FORMAT_PCM_16, or
// SF_FORMAT_OGG | SF_FORMAT_VORBIS.
inline void writeSound(const std::filesystem::path& file, int format, bp::AudioFormat layout,
                       const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = layout.sampleRate;
    info.channels = layout.channels;
    info.format = format;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
    sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(samples.size() / layout.channels));
    sf_close(sound);
}
