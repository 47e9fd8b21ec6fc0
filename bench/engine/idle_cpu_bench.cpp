// What a still screen costs: the real game binary in a window on an Xvfb of
// its own (sound on SDL's dummy driver), left alone on a screen, and the
// processor time it takes over five seconds, in percent of one core. Screens:
// the title of a first launch; the home screen (a save past the tutorial, the
// title's start control clicked through XTest); a performance paused because
// another window took the focus. Each with the software renderer and with GL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"
// After the game's headers: Xlib's macros (None, Status) would clash with their names.
#include "GameWindow.h"

namespace {

constexpr double kSettleSeconds = 3;
constexpr double kMeasureSeconds = 5;

// Percent of one core over the next few seconds, after the screen has settled.
double IdlePercent(const Game& game) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double before = game.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
    return (game.cpuSeconds() - before) / kMeasureSeconds * 100;
}

enum class Screen { Title, Home, PausedAway };

void IdleCpu(benchmark::State& state, Screen screen, const char* renderer) {
    const GameDisplay window;
    if (!window.failure().empty()) {
        state.SkipWithError(window.failure().c_str());
        return;
    }
    Display* display = window.get();
    double percent = -1;
    std::string failure;
    for (auto _ : state) {
        const TempFolder data;
        std::vector<std::string> args{GameBinary().string(), "--data-dir", data.path().string(), "--renderer",
                                      renderer};
        if (screen == Screen::Home) bp::SettingsStore(data / "settings.db").setInt("Init", 2);  // past the tutorial
        if (screen == Screen::PausedAway) args.insert(args.end(), {"--play", "0:easy"});
        Game game(args);
        if (screen == Screen::PausedAway) {
            if (!game.waitForLog("scene: Playgame", 30)) failure = "the performance did not start";
            else {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                TakeTheFocus(display);
                if (!game.waitForLog("the performance pauses", 10)) failure = "the performance did not pause";
            }
        } else if (!game.waitForLog("scene: Title", 30)) {
            failure = "the title was not reached";
        } else if (screen == Screen::Home) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            ClickReference(display, 540, 260);  // the start control
            if (!game.waitForLog("scene: Home", 20)) failure = "the start control did not lead home";
        }
        if (failure.empty()) percent = IdlePercent(game);
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["cpu_percent_of_a_core"] = percent;
}

BENCHMARK_CAPTURE(IdleCpu, title_software, Screen::Title, "software")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleCpu, home_software, Screen::Home, "software")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleCpu, paused_away_software, Screen::PausedAway, "software")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleCpu, title_gl, Screen::Title, "gl")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleCpu, home_gl, Screen::Home, "gl")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleCpu, paused_away_gl, Screen::PausedAway, "gl")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
