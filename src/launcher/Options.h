#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/RendererChoice.h"
#include "platform/render/Screen.h"

namespace launcher {

struct Options {
    bool help = false;
    bool settingsCommand = false;  // "beatpurse settings": print the save and exit
    bool headless = false;
    std::filesystem::path dataDir;  // empty: the default data directory
    std::filesystem::path assetsDir;
    std::optional<double> seconds;  // none: run until quit; 0: quit at once
    std::optional<std::uint64_t> seed;
    std::filesystem::path screenshot;  // PNG of the last frame, written before exit
    std::filesystem::path frameLog;    // a line of timings a frame
    int windowWidth = 540;             // the window, or the headless picture when drawn
    int windowHeight = 960;
    bp::ScreenInsets safeArea;  // what a simulated notch and rounded corners take from the picture
    // A performance straight away: "--play SONG:DIFFICULTY".
    std::optional<int> playSong;  // song index 0..9
    int playDifficulty = 0;       // 0 easy, 1000 normal, 2000 hard
    bool autoplay = false;
    bool exitAfterResult = false;
    std::filesystem::path replayFile;
    std::filesystem::path recordReplayFile;
    std::string server;  // empty: BEATPURSE_SERVER, the config file or the built-in address
    bp::RendererChoice renderer = bp::RendererChoice::Auto;
    double audioLatencyMs = 0;           // added to the latency the audio device reports
    std::optional<float> inputOffsetMs;  // replaces the stored tap-timing offset for this run
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace launcher
