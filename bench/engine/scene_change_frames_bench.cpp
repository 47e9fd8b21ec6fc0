// The longest frames at a scene change, from the game's --frame-log: the real
// binary in a window on an Xvfb of its own (software renderer, sound on SDL's
// dummy driver). Title → home: a save past the tutorial, the title's start
// control clicked through XTest once the title has shown for two seconds,
// then three seconds of the home screen. Start → performance: --play 0:easy
// from the launch, until the song has played for three seconds. Printed: the
// longest interval between frames and the longest work of one frame, in
// milliseconds, over the frames of the change (from a second into the title;
// from the performance's first frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"
// After the game's headers: Xlib's macros (None, Status) would clash with their names.
#include "GameWindow.h"

namespace {

struct Longest {
    double interval = 0, work = 0;
};

// The longest frames of the log from the frame `skipped` frames after the
// first one on `fromScene`.
Longest LongestFrames(const std::filesystem::path& log, const std::string& fromScene, int skipped) {
    std::ifstream in(log);
    std::string line;
    std::getline(in, line);  // the header
    Longest longest;
    bool counting = false;
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string frame, interval, work, present, delta, scene;
        if (!(columns >> frame >> interval >> work >> present >> delta >> scene)) continue;
        counting = counting || scene == fromScene;
        if (!counting || skipped-- > 0) continue;
        longest.interval = std::max(longest.interval, std::stod(interval));
        longest.work = std::max(longest.work, std::stod(work));
    }
    return longest;
}

enum class Change { TitleToHome, StartToPerformance };

void SceneChangeFrames(benchmark::State& state, Change change) {
    const GameDisplay window;
    if (!window.failure().empty()) {
        state.SkipWithError(window.failure().c_str());
        return;
    }
    Display* display = window.get();
    Longest longest;
    std::string failure;
    for (auto _ : state) {
        const TempFolder data;
        const auto frames = data / "frames.log";
        std::vector<std::string> args{GameBinary().string(), "--data-dir", data.path().string(),
                                      "--renderer",          "software",   "--frame-log",
                                      frames.string()};
        if (change == Change::TitleToHome) {
            bp::SettingsStore(data / "settings.db").setInt("Init", 2);  // past the tutorial
        } else {
            args.insert(args.end(), {"--play", "0:easy"});
        }
        {
            Game game(args);
            if (change == Change::TitleToHome) {
                if (!game.waitForLog("scene: Title", 30)) failure = "the title was not reached";
                std::this_thread::sleep_for(std::chrono::seconds(2));
                ClickReference(display, 540, 260);  // the start control
                if (failure.empty() && !game.waitForLog("scene: Home", 20))
                    failure = "the start control did not lead home";
            } else if (!game.waitForLog("scene: Playgame", 30)) {
                failure = "the performance did not start";
            }
            std::this_thread::sleep_for(std::chrono::seconds(3));
        }
        // Title → home: from a second into the title, so its fade out counts and its own start does not.
        if (failure.empty())
            longest = change == Change::TitleToHome ? LongestFrames(frames, "Title", 60)
                                                    : LongestFrames(frames, "Playgame", 0);
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["longest_interval_ms"] = longest.interval;
    state.counters["longest_work_ms"] = longest.work;
}

BENCHMARK_CAPTURE(SceneChangeFrames, title_to_home, Change::TitleToHome)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SceneChangeFrames, start_to_performance, Change::StartToPerformance)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
