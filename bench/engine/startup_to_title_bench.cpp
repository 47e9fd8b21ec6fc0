// Time from starting the real game binary (headless, a first launch with a
// fresh data folder) to its log line "scene: Title": the launch scene, the
// logo's two seconds of game time run as fast as the machine allows, the
// fade, and the title's pictures and music decoded in the background.
// The binary is build/src/beatpurse beside this program's build folder, or
// BEATPURSE_GAME_BIN.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace {

std::filesystem::path GameBinary() {
    if (const char* bin = std::getenv("BEATPURSE_GAME_BIN")) return bin;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "src/beatpurse";
}

// Runs the game until it logs the title scene; seconds taken, or -1.
double SecondsToTitle(const std::filesystem::path& game) {
    const TempFolder data;
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args{game.string(), "--headless", "--seconds", "30", "--data-dir", data.path().string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    double seconds = -1;
    if (spawned == 0) {
        FILE* log = ::fdopen(out[0], "r");
        char line[1024];
        while (std::fgets(line, sizeof line, log)) {
            if (std::string(line).find("scene: Title") != std::string::npos) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        std::fclose(log);
    } else {
        ::close(out[0]);
    }
    return seconds;
}

void BM_StartToTitle(benchmark::State& state) {
    const auto game = GameBinary();
    for (auto _ : state) {
        const double seconds = SecondsToTitle(game);
        if (seconds < 0) {
            state.SkipWithError(("the game did not reach the title: " + game.string()).c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
