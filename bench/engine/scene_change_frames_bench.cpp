// The longest frames at each scene change of a player's round, from the
// game's --frame-log: the real binary in a window on an Xvfb of its own
// (software renderer, sound on SDL's dummy driver, --autoplay), a save past
// the tutorial, clicked through XTest: the title's start control, home's
// decision button to the songs, the first song chosen and confirmed, the
// performance and its bonus stage played out, and the bonus result's button
// back home. Printed for each change: the longest interval between frames
// and the longest work of one frame, in milliseconds, over the second before
// and the second after the first frame on the new scene (the fade to the
// loading picture, the loading, the fade away).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"
// After the game's headers: Xlib's macros (None, Status) would clash with their names.
#include "GameWindow.h"

namespace {

// A frame of the log.
struct Frame {
    double interval, work;
    std::string scene;
};

std::vector<Frame> ReadFrames(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::string line;
    std::getline(in, line);  // the header
    std::vector<Frame> frames;
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string frame, interval, work, present, delta, scene;
        if (columns >> frame >> interval >> work >> present >> delta >> scene)
            frames.push_back({std::stod(interval), std::stod(work), scene});
    }
    return frames;
}

struct Change {
    const char* name;  // of the counters
    const char* from;
    const char* to;
};

// In the order a round makes them.
constexpr Change kChanges[] = {{"title_home", "Title", "Home"},
                               {"home_song", "Home", "Playgame"},
                               {"song_bonus", "Playgame", "Bonusgame"},
                               {"bonus_home", "Bonusgame", "Home"}};

// A second of frames at the game's 60 per second.
constexpr std::size_t kSecond = 60;

// The longest interval and work over a second either side of the change's
// first frame on the new scene, found after `from`; false when the log has no
// such change.
bool LongestAround(const std::vector<Frame>& frames, const Change& change, std::size_t& from, double& interval,
                   double& work) {
    for (std::size_t i = std::max<std::size_t>(from, 1); i < frames.size(); ++i) {
        if (frames[i].scene != change.to || frames[i - 1].scene != change.from) continue;
        interval = work = 0;
        for (std::size_t k = i > kSecond ? i - kSecond : 1; k < std::min(frames.size(), i + kSecond); ++k) {
            interval = std::max(interval, frames[k].interval);
            work = std::max(work, frames[k].work);
        }
        from = i;
        return true;
    }
    return false;
}

// The bonus stage has ended once its result is stored.
bool BonusStageStored(const std::filesystem::path& data) {
    const std::string command = GameBinary().string() + " settings --data-dir '" + data.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> out(::popen(command.c_str(), "r"), &::pclose);
    if (!out) return false;
    char line[512];
    while (std::fgets(line, sizeof line, out.get()))
        if (std::string(line).starts_with("bonusstageresult\t")) return true;
    return false;
}

bool WaitForBonusStageEnd(const std::filesystem::path& data, int seconds) {
    for (int i = 0; i < seconds * 2; ++i) {
        if (BonusStageStored(data)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return false;
}

// The round through the game; empty when it got through, else what failed.
std::string PlayARound(Display* display, const std::filesystem::path& data, const std::filesystem::path& frames) {
    bp::SettingsStore(data / "settings.db").setInt("Init", 2);  // past the tutorial
    Game game({GameBinary().string(), "--data-dir", data.string(), "--renderer", "software", "--frame-log",
               frames.string(), "--autoplay"});
    using std::chrono::seconds;
    if (!game.waitForLog("scene: Title", 30)) return "the title was not reached";
    std::this_thread::sleep_for(seconds(2));
    ClickReference(display, 540, 260);  // the start control
    if (!game.waitForLog("scene: Home", 30)) return "the start control did not lead home";
    std::this_thread::sleep_for(seconds(3));
    ClickReference(display, 800, 130);  // the decision button: her outfit is chosen, on to the songs
    std::this_thread::sleep_for(seconds(2));
    ClickReference(display, 540, 1380);  // the first song, chosen
    std::this_thread::sleep_for(seconds(2));
    ClickReference(display, 540, 1380);  // and confirmed
    if (!game.waitForLog("scene: Playgame", 30)) return "the first song did not start";
    if (!game.waitForLog("scene: Bonusgame", 300)) return "the performance did not lead to the bonus stage";
    if (!WaitForBonusStageEnd(data, 120)) return "the bonus stage did not end";
    std::this_thread::sleep_for(seconds(3));
    ClickReference(display, 338, 550);  // the result panel's way home
    if (!game.waitForLog("scene: Home", 30, 2)) return "the bonus result did not lead home";
    std::this_thread::sleep_for(seconds(3));
    return {};
}

void SceneChangeFrames(benchmark::State& state) {
    const GameDisplay window;
    if (!window.failure().empty()) {
        state.SkipWithError(window.failure().c_str());
        return;
    }
    std::vector<Frame> frames;
    for (auto _ : state) {
        const TempFolder data;
        const auto log = data / "frames.log";
        if (const std::string failure = PlayARound(window.get(), data.path(), log); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        frames = ReadFrames(log);
    }
    std::size_t from = 0;
    for (const Change& change : kChanges) {
        double interval = 0, work = 0;
        if (!LongestAround(frames, change, from, interval, work)) {
            state.SkipWithError((std::string("the frame log shows no change ") + change.name).c_str());
            return;
        }
        state.counters[std::string(change.name) + "_interval_ms"] = interval;
        state.counters[std::string(change.name) + "_work_ms"] = work;
    }
}

BENCHMARK(SceneChangeFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
