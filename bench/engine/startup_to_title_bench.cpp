// Time from starting the real game binary (a first launch with a fresh data
// folder) to its log lines "scene: Launch" (the logo on screen) and
// "scene: Title" (the title's first frame is drawn in the frame that logs it).
// Headless: the logo's two seconds of game time run as fast as the machine
// allows, then the fade, and the title's pictures and music decoded in the
// background. Windowed, under an Xvfb of its own: the same at the pace of the
// window's frames, as a player sees it.
// The binary is build/src/beatpurse beside this program's build folder, or
// BEATPURSE_GAME_BIN.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PrivateDisplay.h"
#include "support/SpawnWithLog.h"
#include "support/TempFolder.h"

namespace {

std::filesystem::path GameBinary() {
    if (const char* bin = std::getenv("BEATPURSE_GAME_BIN")) return bin;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "src/beatpurse";
}

struct Milestones {
    double logo = -1;   // seconds to "scene: Launch"
    double title = -1;  // seconds to "scene: Title"; -1 when it never came
};

// Runs the game until it logs the title scene.
Milestones RunToTitle(const std::filesystem::path& game, bool headless) {
    const TempFolder data;
    Milestones times;
    std::vector<std::string> args{game.string(), "--seconds", "30", "--data-dir", data.path().string()};
    if (headless) args.push_back("--headless");

    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    const SpawnedWithLog spawned = SpawnWithLog(std::move(args));
    const pid_t pid = spawned.pid;
    if (pid != 0) {
        FILE* log = ::fdopen(spawned.log, "r");
        char line[1024];
        while (std::fgets(line, sizeof line, log)) {
            const std::string text(line);
            if (times.logo < 0 && text.find("scene: Launch") != std::string::npos) times.logo = since();
            if (text.find("scene: Title") != std::string::npos) {
                times.title = since();
                break;
            }
        }
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        std::fclose(log);
    }
    return times;
}

void Run(benchmark::State& state, bool headless) {
    const auto game = GameBinary();
    double logo = 0;
    for (auto _ : state) {
        const Milestones times = RunToTitle(game, headless);
        if (times.title < 0) {
            state.SkipWithError(("the game did not reach the title: " + game.string()).c_str());
            return;
        }
        logo += times.logo;
        state.SetIterationTime(times.title);
    }
    state.counters["to_logo_ms"] = benchmark::Counter(logo * 1000, benchmark::Counter::kAvgIterations);
}

void BM_StartToTitle(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_StartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WindowedStartToTitle(benchmark::State& state) {
    PrivateDisplay display;
    if (display.name().empty()) {
        state.SkipWithError("no Xvfb to show the window");
        return;
    }
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Run(state, false);
}
BENCHMARK(BM_WindowedStartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
