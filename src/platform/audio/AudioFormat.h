#pragma once
// The sample layout the mixer and the device share: interleaved 32-bit float
// frames at one rate.
namespace bp {

struct AudioFormat {
    int sampleRate = 48000;
    int channels = 2;
    bool operator==(const AudioFormat&) const = default;
};

}  // namespace bp
