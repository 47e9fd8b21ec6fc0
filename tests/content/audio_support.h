#pragma once
// Helpers of the audio content tests: decoding Ogg Vorbis and running a program.
#include <filesystem>
#include <string>
#include <vector>

namespace audio_test {

struct Decoded {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved

    double seconds() const { return channels ? double(samples.size()) / channels / sampleRate : 0; }
    double peak() const;
    // Mean square level in dBFS over [from, to) seconds (all when to <= from).
    double rmsDb(double from = 0, double to = 0) const;
};

// Throws when the file is missing or not Ogg Vorbis.
Decoded decodeOgg(const std::filesystem::path& file);

// Runs a program with an argument vector (no shell); returns its standard
// output and sets `exitCode`.
std::string run(const std::vector<std::string>& args, int& exitCode);

}  // namespace audio_test
