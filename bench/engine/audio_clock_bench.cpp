// The song clock on the SDL audio device against the sample really being
// heard, next to the raw position of the last buffer the device asked for.
// With no sound card, run with SDL_AUDIODRIVER=dummy; the device used is
// printed in the label.
//
// The true position is the sample clock that the buffer requests jitter
// around: the straight line (frame against time) through the requests of
// the second around each reading, looking ahead as the clock cannot, plus
// the latency. The "whole run" figures use one line through all requests
// instead, which a device whose pace wanders (the dummy driver sleeps for
// each buffer) does not follow. Errors are in milliseconds; the "spread"
// figures are the standard deviation of the change between readings taken
// one 60 Hz frame apart, where a perfect clock would change by exactly 1/60 s.
// This "true" position shares the clock's latency figure, so a wrong latency
// cannot show here: audio_sink_clock_bench measures against the sound played.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"

namespace {

struct Reading {
    double at, ours, raw;
};

struct Line {
    double slope, intercept;
    double operator()(double x) const { return intercept + slope * x; }
};

Line fit(std::vector<bp::CallbackTiming>::const_iterator begin, std::vector<bp::CallbackTiming>::const_iterator end,
         double origin) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto it = begin; it != end; ++it) {
        const auto& c = *it;
        const double x = c.time - origin, y = static_cast<double>(c.deviceFrame);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double n = static_cast<double>(end - begin);
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {slope, (sy - slope * sx) / n};
}

double spread(const std::vector<double>& values) {
    std::vector<double> steps;
    for (std::size_t i = 1; i < values.size(); ++i) steps.push_back(values[i] - values[i - 1]);
    double mean = 0, var = 0;
    for (double s : steps) mean += s;
    mean /= static_cast<double>(steps.size());
    for (double s : steps) var += (s - mean) * (s - mean);
    return std::sqrt(var / static_cast<double>(steps.size()));
}

std::unique_ptr<bp::AudioSystem> openDevice(benchmark::State& state) {
    auto audio = bp::AudioSystem::createWithDevice();
    if (audio->isVirtual()) state.SkipWithError("no audio device could be opened");
    return audio;
}

void SongClockAgainstHeardSample(benchmark::State& state) {
    auto audio = openDevice(state);
    if (audio->isVirtual()) return;
    const bp::AudioFormat format = audio->format();
    const double latency = audio->outputLatency();
    bp::AudioSource source;
    source.setClip(std::make_shared<const bp::AudioClip>(
        "silence", format, std::vector<float>(static_cast<std::size_t>(format.sampleRate) * 120 * format.channels)));
    source.play();
    // Settle, read once a frame as the game does, before the song.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        benchmark::DoNotOptimize(source.time());
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }

    std::vector<Reading> readings;
    std::vector<bp::CallbackTiming> calls;
    std::vector<double> oursPerFrame, rawPerFrame;
    for (auto _ : state) {
        const double start = bp::MonotonicClock::now();
        double nextFrame = start;
        while (bp::MonotonicClock::now() - start < static_cast<double>(state.range(0))) {
            const double now = bp::MonotonicClock::now();
            const double ours = audio->streamTimeAt(now);
            const auto last = audio->lastCallback();
            if (!last) continue;
            if (calls.empty() || calls.back().deviceFrame != last->deviceFrame) calls.push_back(*last);
            const double raw = static_cast<double>(last->deviceFrame) / format.sampleRate;
            readings.push_back({now, ours, raw});
            if (now >= nextFrame) {
                oursPerFrame.push_back(source.time());
                rawPerFrame.push_back(raw);
                nextFrame += 1.0 / 60.0;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    struct Errors {
        double sum = 0, max = 0;
        void add(double e) { sum += std::abs(e), max = std::max(max, std::abs(e)); }
    } ours, raw, oursWhole, rawWhole;
    const double origin = calls.front().time;
    const Line whole = fit(calls.begin(), calls.end(), origin);
    const auto byTime = [](const bp::CallbackTiming& c, double t) { return c.time < t; };
    std::size_t used = 0;
    for (const auto& r : readings) {
        if (r.at - 0.5 < calls.front().time || r.at + 0.5 > calls.back().time) continue;
        const auto begin = std::lower_bound(calls.begin(), calls.end(), r.at - 0.5, byTime);
        const auto end = std::lower_bound(calls.begin(), calls.end(), r.at + 0.5, byTime);
        const double heard = fit(begin, end, origin)(r.at - origin - latency) / format.sampleRate;
        const double heardWhole = whole(r.at - origin - latency) / format.sampleRate;
        ours.add(r.ours - heard), raw.add(r.raw - heard);
        oursWhole.add(r.ours - heardWhole), rawWhole.add(r.raw - heardWhole);
        ++used;
    }
    const double n = static_cast<double>(used);
    state.counters["ours_err_mean_ms"] = 1000 * ours.sum / n;
    state.counters["ours_err_max_ms"] = 1000 * ours.max;
    state.counters["raw_err_mean_ms"] = 1000 * raw.sum / n;
    state.counters["raw_err_max_ms"] = 1000 * raw.max;
    state.counters["ours_whole_run_err_mean_ms"] = 1000 * oursWhole.sum / n;
    state.counters["raw_whole_run_err_mean_ms"] = 1000 * rawWhole.sum / n;
    state.counters["ours_frame_spread_ms"] = 1000 * spread(oursPerFrame);
    state.counters["raw_frame_spread_ms"] = 1000 * spread(rawPerFrame);
    state.counters["buffer_ms"] = 1000 * (calls.back().deviceFrame - calls.front().deviceFrame) /
                                  static_cast<double>(calls.size() - 1) / format.sampleRate;
    state.counters["readings"] = n;
    state.SetLabel(audio->deviceName() + " " + std::to_string(format.sampleRate) + " Hz");
}
BENCHMARK(SongClockAgainstHeardSample)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// What one reading of the song clock costs on the frame thread.
void SongClockReading(benchmark::State& state) {
    auto audio = openDevice(state);
    if (audio->isVirtual()) return;
    bp::AudioSource source;
    const bp::AudioFormat format = audio->format();
    source.setClip(std::make_shared<const bp::AudioClip>(
        "silence", format, std::vector<float>(static_cast<std::size_t>(format.sampleRate) * 60 * format.channels)));
    source.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (auto _ : state) benchmark::DoNotOptimize(source.time());
}
BENCHMARK(SongClockReading);

}  // namespace
