#pragma once
// Floating-point audio, channels interleaved.
#include <vector>

namespace content {

struct Pcm {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

}  // namespace content
