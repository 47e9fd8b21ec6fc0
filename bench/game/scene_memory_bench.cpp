// Peak resident memory of the real game binary in each scene: the title
// after a first launch, and a whole performance of the longest song on hard
// with its bonus stage, played by the autoplayer. Headless always; windowed
// too when there is a display (run under xvfb-run). A scene's figure is the
// highest resident size from its log line "scene: <name>" to the next, so
// it includes the next scene's background load.
// The binary is src/beatpurse beside this program's build folder, or
// BEATPURSE_GAME_BIN.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/SpawnWithLog.h"
#include "support/TempFolder.h"

namespace {

// The song with the longest music and the difficulty with the most notes.
constexpr const char* kLongestSongOnHard = "4:hard";

std::filesystem::path GameBinary() {
    if (const char* bin = std::getenv("BEATPURSE_GAME_BIN")) return bin;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "src/beatpurse";
}

// VmRSS and VmHWM of a process in kB; zeros once it is gone.
struct Resident {
    long now = 0, peak = 0;
};

Resident ReadResident(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Resident r;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) r.now = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) r.peak = std::atol(line.c_str() + 6);
    }
    return r;
}

struct SceneMemory {
    std::vector<std::string> order;
    std::map<std::string, long> peakKb;
    long wholeRunKb = 0;
    bool ranCleanly = false;
};

// Runs the game with these arguments, sampling its memory every millisecond.
SceneMemory Measure(const std::filesystem::path& game, std::vector<std::string> args) {
    const TempFolder data;
    args.insert(args.begin(), game.string());
    args.insert(args.end(), {"--data-dir", data.path().string()});
    SceneMemory result;
    const SpawnedWithLog spawned = SpawnWithLog(std::move(args));
    if (spawned.pid == 0) return result;
    const pid_t pid = spawned.pid;

    std::mutex mutex;
    std::string scene = "start";
    result.order.push_back(scene);
    std::atomic<bool> logEnded{false};
    std::thread reader([&] {
        FILE* log = ::fdopen(spawned.log, "r");
        char line[2048];
        while (std::fgets(line, sizeof line, log)) {
            const std::string text(line);
            const auto at = text.find("scene: ");
            if (at == std::string::npos) continue;
            std::lock_guard lock(mutex);
            scene = text.substr(at + 7, text.find_last_not_of("\r\n") - at - 6);
            result.order.push_back(scene);
        }
        std::fclose(log);
        logEnded = true;
    });

    long lastPeak = 0;
    std::string lastScene = "start";
    for (;;) {
        const Resident r = ReadResident(pid);
        {
            std::lock_guard lock(mutex);
            long& peak = result.peakKb[scene];
            peak = std::max(peak, r.now);
            // The high-water mark rose since the last sample: that peak
            // belongs to the scene of the last sample.
            if (r.peak > lastPeak) result.peakKb[lastScene] = std::max(result.peakKb[lastScene], r.peak);
            lastScene = scene;
        }
        lastPeak = std::max(lastPeak, r.peak);
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, WNOHANG, &usage) == pid) {
            result.wholeRunKb = usage.ru_maxrss;
            result.ranCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader.join();
    return result;
}

void Report(benchmark::State& state, const SceneMemory& memory) {
    if (!memory.ranCleanly) {
        state.SkipWithError("the game did not run cleanly");
        return;
    }
    std::string label;
    for (const auto& scene : memory.order) {
        if (state.counters.count(scene + "_peak_MB")) continue;
        state.counters[scene + "_peak_MB"] = static_cast<double>(memory.peakKb.at(scene)) / 1024;
        label += (label.empty() ? "" : " -> ") + scene;
    }
    state.counters["whole_run_peak_MB"] = static_cast<double>(memory.wholeRunKb) / 1024;
    state.SetLabel(label);
}

void Run(benchmark::State& state, bool windowed, std::vector<std::string> args) {
    const auto game = GameBinary();
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    if (!windowed) args.push_back("--headless");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SceneMemory memory;
    for (auto _ : state) memory = Measure(game, args);
    Report(state, memory);
}

// Arguments: 1 for a window.
void TitleMemory(benchmark::State& state) { Run(state, state.range(0) != 0, {"--seconds", "6"}); }
BENCHMARK(TitleMemory)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void LongestHardPerformanceMemory(benchmark::State& state) {
    Run(state, state.range(0) != 0,
        {"--play", kLongestSongOnHard, "--autoplay", "--exit-after-result", "--seconds", "600"});
}
BENCHMARK(LongestHardPerformanceMemory)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
