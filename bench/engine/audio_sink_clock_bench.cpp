// The song clock against the sound actually played. A private PulseAudio
// daemon (user mode, in a temporary folder, with a null sink) plays clicks
// at known positions of a clip through SDL's pulseaudio driver, while parec
// records the sink's monitor. Every block of the recording is timestamped as
// it arrives; the line under those arrivals (frame against monotonic time,
// through the earliest arrival of each second) tells when the sink took each
// recorded frame, and so when each click's onset was played. At those
// moments the clock's reading is compared with the click's position, beside
// the raw stream position (the frame of the last buffer the device asked
// for). The song is played twice: with the latency the device reports, and
// with the latency corrected by the first run's mean error, as the game's
// --audio-latency option would be set. Errors are in milliseconds. Without
// pulseaudio, parec or a daemon that starts, the benchmark says so and skips.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

constexpr int kRate = 48000;
constexpr double kClickEvery = 0.25;
constexpr int kClicks = 120;
constexpr int kClickFrames = 48;
constexpr float kClickLevel = 0.8f;

// A child process with its stdout on a pipe (or /dev/null).
struct Child {
    pid_t pid = 0;
    int out = -1;

    bool spawn(const std::vector<std::string>& args, bool readOutput, const std::filesystem::path& log) {
        int pipeFds[2] = {-1, -1};
        if (readOutput && ::pipe(pipeFds) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (readOutput) {
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        }
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        std::vector<std::string> copy = args;
        std::vector<char*> argv;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (readOutput) {
            ::close(pipeFds[1]);
            out = pipeFds[0];
        }
        return failed == 0;
    }

    void stop() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            pid = 0;
        }
        if (out >= 0) ::close(out);
        out = -1;
    }
    ~Child() { stop(); }
};

// A PulseAudio daemon of our own with one null sink, "bench".
class PrivatePulse {
public:
    // Empty on success, else why it could not start.
    std::string start() {
        const std::string dir = folder_.path().string();
        for (const char* name :
             {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            setenv(name, dir.c_str(), 1);
        const std::string socket = dir + "/native";
        if (!daemon_.spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                            "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                            "module-null-sink sink_name=bench format=float32le rate=48000 channels=2"},
                           false, log()))
            return "cannot run pulseaudio (is the package installed?)";
        setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            if (::waitpid(daemon_.pid, &status, WNOHANG) == daemon_.pid) {
                daemon_.pid = 0;
                return "the PulseAudio daemon stopped at once (see " + log().string() + ")";
            }
            if (std::filesystem::exists(socket)) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "the PulseAudio daemon did not open its socket within 5 s";
    }

    std::filesystem::path log() const { return folder_.path() / "pulse.log"; }

private:
    TempFolder folder_;
    Child daemon_;
};

// The sink's monitor as parec delivers it: frames and, per block, the
// monotonic time it arrived and the frame count up to its end.
class MonitorRecording {
public:
    bool start(const std::filesystem::path& log) {
        if (!parec_.spawn({"parec", "--device=bench.monitor", "--format=float32le", "--rate=48000", "--channels=2",
                           "--raw", "--latency-msec=2"},
                          true, log))
            return false;
        reader_ = std::thread([this] { read(); });
        return true;
    }

    void stop() {
        parec_.stop();
        if (reader_.joinable()) reader_.join();
    }

    std::vector<float> left;  // the first channel
    struct Arrival {
        double time;
        double endFrame;
    };
    std::vector<Arrival> arrivals;

private:
    void read() {
        std::vector<float> buffer(4096 * 2);
        std::size_t carry = 0;  // bytes of a partial frame
        auto* bytes = reinterpret_cast<char*>(buffer.data());
        for (;;) {
            const ssize_t got = ::read(parec_.out, bytes + carry, buffer.size() * sizeof(float) - carry);
            const double now = bp::MonotonicClock::now();
            if (got <= 0) return;
            const std::size_t total = carry + std::size_t(got);
            const std::size_t frames = total / (2 * sizeof(float));
            for (std::size_t i = 0; i < frames; ++i) left.push_back(buffer[i * 2]);
            carry = total - frames * 2 * sizeof(float);
            std::memmove(bytes, bytes + frames * 2 * sizeof(float), carry);
            arrivals.push_back({now, double(left.size())});
        }
    }

    Child parec_;
    std::thread reader_;
};

struct Line {
    double slope = 0, intercept = 0;  // time = intercept + slope * frame
    double operator()(double frame) const { return intercept + slope * frame; }
};

// The line under the arrivals: through the earliest of each second's blocks.
std::optional<Line> underArrivals(const std::vector<MonitorRecording::Arrival>& arrivals) {
    std::map<long, MonitorRecording::Arrival> earliest;
    for (const auto& a : arrivals) {
        const long second = long(a.endFrame / kRate);
        auto [it, added] = earliest.try_emplace(second, a);
        if (!added && a.time - a.endFrame / kRate < it->second.time - it->second.endFrame / kRate) it->second = a;
    }
    if (earliest.size() < 3) return std::nullopt;
    double sx = 0, sy = 0, sxx = 0, sxy = 0, n = 0;
    for (const auto& [second, a] : earliest) {
        sx += a.endFrame, sy += a.time, sxx += a.endFrame * a.endFrame, sxy += a.endFrame * a.time, ++n;
    }
    Line line;
    line.slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    line.intercept = (sy - line.slope * sx) / n;
    // Lower it onto the earliest arrival.
    double lowest = 0;
    for (const auto& [second, a] : earliest) lowest = std::min(lowest, a.time - line(a.endFrame));
    line.intercept += lowest;
    return line;
}

// Recorded frames where a click begins after silence.
std::vector<std::size_t> onsets(const std::vector<float>& samples) {
    std::vector<std::size_t> found;
    std::size_t quietSince = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < kClickLevel / 2) continue;
        if (i - quietSince > std::size_t(kRate * kClickEvery / 2)) found.push_back(i);
        quietSince = i;
    }
    return found;
}

struct Errors {
    std::vector<double> signedMs;
    void add(double seconds) { signedMs.push_back(seconds * 1000); }
    std::vector<double> sizes() const {
        std::vector<double> out;
        for (double e : signedMs) out.push_back(std::abs(e));
        std::sort(out.begin(), out.end());
        return out;
    }
    double mean() const {
        double sum = 0;
        for (double e : sizes()) sum += e;
        return sum / double(signedMs.size());
    }
    double bias() const {
        double sum = 0;
        for (double e : signedMs) sum += e;
        return sum / double(signedMs.size());
    }
    double p99() const {
        const auto sorted = sizes();
        return sorted[std::min(sorted.size() - 1, std::size_t(std::ceil(0.99 * double(sorted.size()))) - 1)];
    }
    double max() const { return sizes().back(); }
};

struct Reading {
    double at, ours, raw;  // clip seconds by the clock and by the raw stream position
};

struct ClickErrors {
    Errors ours, raw;
    std::string failure;
};

// Plays the clicks once while the sink's monitor is recorded.
ClickErrors PlayClicks(bp::AudioSystem& audio, const std::shared_ptr<const bp::AudioClip>& clip,
                       const std::vector<std::int64_t>& clickFrames, const std::filesystem::path& log) {
    ClickErrors result;
    MonitorRecording recording;
    if (!recording.start(log)) {
        result.failure = "cannot run parec (pulseaudio-utils)";
        return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    bp::AudioSource source;
    source.setClip(clip);
    std::vector<Reading> readings;
    source.play();
    while (source.isPlaying()) {
        const double now = bp::MonotonicClock::now();
        const double ours = source.timeAt(now);
        const auto last = audio.lastCallback();
        if (last && ours > 0)
            readings.push_back({now, ours, ours - (audio.streamTimeAt(now) - double(last->deviceFrame) / kRate)});
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    recording.stop();

    const auto line = underArrivals(recording.arrivals);
    const auto heard = onsets(recording.left);
    if (!line || heard.size() != clickFrames.size()) {
        result.failure =
            "recorded " + std::to_string(heard.size()) + " clicks of " + std::to_string(clickFrames.size());
        return result;
    }
    for (std::size_t k = 0; k < heard.size(); ++k) {
        const double playedAt = (*line)(double(heard[k]));
        const auto after = std::lower_bound(readings.begin(), readings.end(), playedAt,
                                            [](const Reading& r, double t) { return r.at < t; });
        if (after == readings.begin() || after == readings.end()) continue;
        const auto before = after - 1;
        const double f = (playedAt - before->at) / (after->at - before->at);
        const double position = double(clickFrames[k]) / kRate;
        result.ours.add(before->ours + f * (after->ours - before->ours) - position);
        result.raw.add(before->raw - position);
    }
    if (result.ours.signedMs.empty()) result.failure = "no click fell within the clock's readings";
    return result;
}

void SongClockAgainstTheSink(benchmark::State& state) {
    PrivatePulse pulse;
    if (const std::string why = pulse.start(); !why.empty()) {
        state.SkipWithError(("no PulseAudio daemon: " + why).c_str());
        return;
    }
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    auto audio = bp::AudioSystem::createWithDevice();
    if (audio->isVirtual() || audio->deviceName() != "pulseaudio" || audio->format().sampleRate != kRate) {
        state.SkipWithError(
            ("SDL did not open the PulseAudio sink at 48 kHz (got " + audio->deviceName() + ")").c_str());
        return;
    }
    const int channels = audio->format().channels;
    std::vector<float> samples(std::size_t(kRate * (kClickEvery * (kClicks + 2))) * channels, 0.0f);
    std::vector<std::int64_t> clickFrames;
    for (int k = 0; k < kClicks; ++k) {
        const std::int64_t at = std::int64_t(kRate * kClickEvery * (k + 1)) + (k * 7919) % 2400;
        clickFrames.push_back(at);
        for (int i = 0; i < kClickFrames; ++i)
            for (int c = 0; c < channels; ++c) samples[std::size_t(at + i) * channels + c] = kClickLevel;
    }
    auto clip = std::make_shared<const bp::AudioClip>("clicks", audio->format(), std::move(samples));
    // As in the game, the device has run for a few seconds before a song.
    std::this_thread::sleep_for(std::chrono::seconds(3));

    const double reported = audio->outputLatency();
    ClickErrors asReported, corrected;
    for (auto _ : state) {
        asReported = PlayClicks(*audio, clip, clickFrames, pulse.log());
        if (!asReported.failure.empty()) break;
        // The clock lags the sound by as much as the reported latency is too long.
        audio->setLatencyCorrection(asReported.ours.bias() / 1000);
        corrected = PlayClicks(*audio, clip, clickFrames, pulse.log());
    }
    for (const auto* run : {&asReported, &corrected})
        if (!run->failure.empty()) {
            state.SkipWithError(run->failure.c_str());
            return;
        }
    state.counters["clicks"] = double(corrected.ours.signedMs.size());
    state.counters["reported_latency_ms"] = 1000 * reported;
    state.counters["measured_latency_ms"] = 1000 * audio->outputLatency();
    state.counters["uncorrected_err_mean_ms"] = asReported.ours.mean();
    state.counters["uncorrected_err_p99_ms"] = asReported.ours.p99();
    state.counters["ours_err_mean_ms"] = corrected.ours.mean();
    state.counters["ours_err_p99_ms"] = corrected.ours.p99();
    state.counters["ours_err_max_ms"] = corrected.ours.max();
    state.counters["raw_err_mean_ms"] = corrected.raw.mean();
    state.counters["raw_err_p99_ms"] = corrected.raw.p99();
    state.counters["raw_err_max_ms"] = corrected.raw.max();
    state.SetLabel(audio->deviceName() + " null sink; ours with the measured latency");
}
BENCHMARK(SongClockAgainstTheSink)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
