#pragma once
// Building blocks of synthesised effects, mono at 44.1 kHz.
#include <functional>
#include <vector>

namespace content {

inline constexpr int kEffectRate = 44100;

class Tone {
public:
    explicit Tone(double seconds) : samples_(static_cast<std::size_t>(seconds * kEffectRate), 0.0f) {}

    // Adds a sine whose frequency glides from f0 to f1, shaped by an attack
    // and an exponential decay (time constant in seconds), starting at `at`.
    void sine(double at, double length, double f0, double f1, double gain, double attack, double decay);
    // Adds a bell: a sine with inharmonic partials that fade faster.
    void bell(double at, double length, double frequency, double gain, double decay);
    // Adds noise through a one-pole filter; `brightness` 0 (dull) to 1 (hiss).
    void noise(double at, double length, double gain, double brightness, double decay, unsigned seed);
    // Adds a buzzy square-like wave gliding from f0 to f1.
    void buzz(double at, double length, double f0, double f1, double gain, double decay);

    std::vector<float>& samples() { return samples_; }

private:
    void add(double at, double length, double attack, double decay, double gain,
             const std::function<double(double t, double& phase)>& wave);
    std::vector<float> samples_;
};

}  // namespace content
