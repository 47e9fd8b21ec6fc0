// Where the time from start to the title goes, headless, on a first launch:
// the process itself (the binary run with --seconds 0: loading its
// libraries, opening the store and quitting), then in this process the
// steps main takes: the settings store, the fonts, the engine with its
// audio, the scene registrations, and the frames from the launch scene to
// the title, with the time spent decoding pictures and sounds within them.
// The binary is src/beatpurse beside this program's build folder, or
// BEATPURSE_GAME_BIN.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scenes/SceneNames.h"
#include "layouts/Scenes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Fonts.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "support/TempFolder.h"

// POSIX leaves this declaration to the program. It hands the child process this program's own
// environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The variable wins when set. Otherwise the first parent_path drops the program's name and the
// next two climb two folders: /w/build/bench/game/prog leads to /w/build/src/beatpurse.
std::filesystem::path GameBinary() {
    if (const char* bin = std::getenv("BEATPURSE_GAME_BIN")) return bin;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "src/beatpurse";
}

// The whole binary started and quit at once; milliseconds, or none.
std::optional<double> ProcessMs(const std::filesystem::path& game) {
    // A fresh data folder for each call, so the process finds no settings from an earlier run.
    const TempFolder data;
    std::vector<std::string> args{game.string(), "--headless", "--seconds", "0", "--data-dir", data.path().string()};
    // The pointers lead into the strings of args, which must stay unchanged until the spawn. The
    // null at the end marks the end of the list for posix_spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    // The order matters: pid is valid only after a successful spawn, and status only after waitpid
    // has returned that pid. The wait also makes the measured time include the process's exit.
    if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return MsSince(start);
}

// Decoders of pictures and sounds that add up the time they take.
struct DecodeTimes {
    double picturesMs = 0, soundsMs = 0;

    // The decoders keep a pointer to this object, so it must outlive any decoding. The sums are
    // plain doubles without a lock, so decoders must not run on several threads at once.
    void install() {
        bp::Resources::registerDecoder<bp::Texture>({".png"}, [this](const std::filesystem::path& file) {
            const auto start = Clock::now();
            auto texture = bp::Texture::decode(file);
            picturesMs += MsSince(start);
            return texture;
        });
        bp::Resources::registerDecoder<bp::AudioClip>({".ogg", ".wav"}, [this](const std::filesystem::path& file) {
            const auto start = Clock::now();
            auto clip = bp::AudioClip::open(file);
            soundsMs += MsSince(start);
            return clip;
        });
    }
};

// Times the separate process first, then repeats the steps here with one stopwatch restarted for
// each. The variables are overwritten in each iteration, so the counters show the last one, while
// the benchmark's own time covers the three.
void StartToTitleBreakdown(benchmark::State& state) {
    const auto game = GameBinary();
    double processMs = 0, storeMs = 0, fontsMs = 0, engineMs = 0, registerMs = 0, framesMs = 0, totalMs = 0;
    DecodeTimes decoding;
    for (auto _ : state) {
        const auto process = ProcessMs(game);
        if (!process) {
            state.SkipWithError(("the game did not start and quit cleanly: " + game.string()).c_str());
            return;
        }
        processMs = *process;
        bp::Resources::setRoot(BEATPURSE_ASSETS_DIR);
        // Clock readings follow the engine's unscaled time during the run; the source is put back
        // after the engine is gone.
        bp::MonotonicClock::useSource([] { return bp::Time::unscaledTime(); });
        const TempFolder data;
        const auto begin = Clock::now();

        auto step = Clock::now();
        auto store = std::make_unique<bp::SettingsStore>(data / "settings.db");
        storeMs = MsSince(step);

        step = Clock::now();
        bp::TextStyle style;
        // The line height is asked for just to make the fonts load within this step, and
        // DoNotOptimize keeps the unused result from being dropped.
        benchmark::DoNotOptimize(bp::Fonts::available() ? bp::Fonts::lineHeight(style) : 0.0f);
        fontsMs = MsSince(step);

        step = Clock::now();
        bp::registerPictureDecoders();
        auto engine = std::make_unique<bp::Engine>();
        engine->setSettings(store.get());
        bp::Input input;
        engine->addSystem(&input);
        bp::EventSystem events;
        engine->addSystem(&events);
        auto audio = bp::AudioSystem::createVirtual();
        engine->addSystem(audio.get());
        bp::HttpClient http(*engine);
        // Assigning zeros keeps the object at the same address, so decoders installed by an
        // earlier iteration still point to a live object.
        decoding = {};
        decoding.install();
        engineMs = MsSince(step);

        step = Clock::now();
        layouts::RegisterScenes(engine->scenes());
        // With background decoding, the decoders' time could overlap the frames instead of being
        // part of them.
        engine->scenes().setSynchronousDecoding(true);
        registerMs = MsSince(step);

        step = Clock::now();
        engine->scenes().load(SceneNames::Launch);
        // At most 1,800 frames, which is 30 s of game time. The loop also ends at that limit, so
        // the scene is checked again below.
        for (int frame = 0; frame < 60 * 30 && engine->scenes().active().name() != SceneNames::Title; ++frame)
            engine->frame(1.0f / 60);
        framesMs = MsSince(step);
        totalMs = MsSince(begin);
        if (engine->scenes().active().name() != SceneNames::Title) {
            state.SkipWithError("the title did not come within 30 s of game time");
            return;
        }
        engine->removeSystem(audio.get());
        // The engine goes before the input, the events and the store, whose addresses it was
        // given.
        engine.reset();
        bp::MonotonicClock::useSource({});
        // Otherwise pictures and sounds kept from this iteration could spare the next one their
        // decoding.
        bp::Resources::clearCache();
        state.SetIterationTime(totalMs / 1000);
    }
    state.counters["process_start_and_quit_ms"] = processMs;
    state.counters["store_ms"] = storeMs;
    state.counters["fonts_ms"] = fontsMs;
    state.counters["engine_and_audio_ms"] = engineMs;
    state.counters["scene_registration_ms"] = registerMs;
    state.counters["launch_to_title_frames_ms"] = framesMs;
    // The two decoding figures are already contained in the step times and must not be added to
    // them.
    state.counters["pictures_decoded_ms"] = decoding.picturesMs;
    state.counters["sounds_decoded_ms"] = decoding.soundsMs;
    state.counters["in_process_total_ms"] = totalMs;
}
BENCHMARK(StartToTitleBreakdown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
