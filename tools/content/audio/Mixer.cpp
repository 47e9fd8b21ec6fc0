#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace content {

namespace {

constexpr double kMusicRmsDb = -17.0;
constexpr double kMusicCeilingDb = -3.0;

double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// Lowers the gain ahead of each peak over a few milliseconds and lets it
// recover as smoothly, so no sample goes over the ceiling.
void limit(Pcm& pcm, double ceiling) {
    const long frames = static_cast<long>(pcm.frames());
    const int ch = pcm.channels;
    const long window = pcm.sampleRate / 200;  // 5 ms
    std::vector<double> need(frames);
    for (long i = 0; i < frames; ++i) {
        double peak = 0;
        for (int c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(double(pcm.samples[i * ch + c])));
        need[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // Running sums of the minimum needed gain over [i - window, i + window].
    std::vector<double> prefix(frames + 1, 0.0);
    std::deque<long> q;
    for (long i = 0, j = 0; i < frames; ++i) {
        for (; j < frames && j <= i + window; ++j) {
            while (!q.empty() && need[q.back()] >= need[j]) q.pop_back();
            q.push_back(j);
        }
        while (q.front() < i - window) q.pop_front();
        prefix[i + 1] = prefix[i] + need[q.front()];
    }
    // Average of those minima over the same span: never above the need at i.
    for (long i = 0; i < frames; ++i) {
        long a = std::max(0L, i - window), b = std::min(frames, i + window + 1);
        double gain = (prefix[b] - prefix[a]) / double(b - a);
        gain = std::min(gain, need[i]);
        for (int c = 0; c < ch; ++c) pcm.samples[i * ch + c] = float(pcm.samples[i * ch + c] * gain);
    }
}

void scale(Pcm& pcm, double gain) {
    for (float& s : pcm.samples) s = float(s * gain);
}

double peakOf(const Pcm& pcm) {
    double peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::fabs(double(s)));
    return peak;
}

double rmsDb(const Pcm& pcm) {
    double sum = 0;
    for (float s : pcm.samples) sum += double(s) * s;
    return 10.0 * std::log10(std::max(1e-20, sum / std::max<std::size_t>(1, pcm.samples.size())));
}

}  // namespace

void masterMusic(Pcm& pcm) {
    for (int pass = 0; pass < 3; ++pass) {
        scale(pcm, fromDb(kMusicRmsDb - rmsDb(pcm)));
        limit(pcm, fromDb(kMusicCeilingDb));
    }
}

void normalisePeak(Pcm& pcm, double peakDb) {
    const std::size_t frames = pcm.frames();
    const std::size_t fade = std::min<std::size_t>(frames / 2, pcm.sampleRate / 500);
    for (std::size_t i = 0; i < fade; ++i) {
        float g = float(i) / float(fade);
        for (int c = 0; c < pcm.channels; ++c) {
            pcm.samples[i * pcm.channels + c] *= g;
            pcm.samples[(frames - 1 - i) * pcm.channels + c] *= g;
        }
    }
    double peak = peakOf(pcm);
    if (peak > 0) scale(pcm, fromDb(peakDb) / peak);
}

}  // namespace content
