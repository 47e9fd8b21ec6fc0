/*
 * Builds effects by adding shaped waves into one fixed-length buffer. The public methods supply a
 * wave function, and add() gives it a time and a running phase, applies the envelope and mixes the
 * result in. Sounds may overlap; sums are not limited here, so gains decide the peak.
 */
#include "audio/Tone.h"

#include <cmath>
#include <numbers>

#include "audio/Random.h"

namespace content {

void Tone::add(double at, double length, double attack, double decay, double gain,
               const std::function<double(double, double&)>& wave) {
    std::size_t first = static_cast<std::size_t>(at * kEffectRate);
    std::size_t count = static_cast<std::size_t>(length * kEffectRate);
    double phase = 0;
    // Whatever runs past the end of the buffer is dropped.
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = double(i) / kEffectRate;
        // An attack of 0 starts at full level. Decay is the time to fall to about 37%, so it must
        // be above 0.
        double envelope = (attack > 0 ? std::min(1.0, t / attack) : 1.0) * std::exp(-t / decay);
        double release = std::min(1.0, (length - t) * 200.0);  // 5 ms fade at the end
        samples_[first + i] += float(gain * envelope * release * wave(t, phase));
    }
}

void Tone::sine(double at, double length, double f0, double f1, double gain, double attack, double decay) {
    add(at, length, attack, decay, gain, [=](double t, double& phase) {
        // The phase is summed step by step because the frequency moves: a glide from 400 to 800 Hz
        // advances at 600 Hz halfway through. Multiplying the current frequency by the time would
        // overshoot the glide.
        phase += 2 * std::numbers::pi * (f0 + (f1 - f0) * t / length) / kEffectRate;
        return std::sin(phase);
    });
}

void Tone::bell(double at, double length, double frequency, double gain, double decay) {
    sine(at, length, frequency, frequency, gain, 0.002, decay);
    sine(at, length, frequency * 2.76, frequency * 2.76, gain * 0.4, 0.001, decay * 0.4);
    sine(at, length, frequency * 5.4, frequency * 5.4, gain * 0.2, 0.001, decay * 0.2);
}

// The same seed repeats the same noise. The filter state lives here and is captured by reference,
// so it carries over from sample to sample.
void Tone::noise(double at, double length, double gain, double brightness, double decay, unsigned seed) {
    Random rng(seed);
    double state = 0;
    add(at, length, 0.001, decay, gain, [&](double, double&) {
        double white = rng.unit() * 2 - 1;
        state += (white - state) * (0.05 + 0.95 * brightness);
        // Bright noise has part of its low end removed, dull noise is the filtered signal doubled.
        // At brightness 1 the filter follows the input fully and the result is half the white
        // noise.
        return brightness > 0.5 ? white - state * 0.5 : state * 2.0;
    });
}

void Tone::buzz(double at, double length, double f0, double f1, double gain, double decay) {
    add(at, length, 0.003, decay, gain, [=](double t, double& phase) {
        phase += 2 * std::numbers::pi * (f0 + (f1 - f0) * t / length) / kEffectRate;
        double s = std::sin(phase);
        // The steep tanh flattens the sine towards a square. The weights 0.7 and 0.3 keep the sum
        // within -1 to 1 before gain.
        return std::tanh(4.0 * s) * 0.7 + 0.3 * std::sin(3 * phase);
    });
}

}  // namespace content
