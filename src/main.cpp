// beatpurse: command line, backend choice, first scene.
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/bonus/BonusSweep.h"
#include "game/online/GameServer.h"
#include "game/play/DirectPlay.h"
#include "game/scenes/SceneNames.h"
#include "game/settings/InputOffset.h"
#include "game/state/SaveTrouble.h"
#include "launcher/Options.h"
#include "launcher/SettingsCommand.h"
#include "launcher/UserConfig.h"
#include "layouts/Scenes.h"
#include "platform/app/FatalMessage.h"
#include "platform/app/FrameLog.h"
#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/app/SdlBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Random.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/LimitedJson.h"
#include "platform/res/Resources.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/SettingsBackup.h"
#include "platform/ui/EventSystem.h"

namespace {

// The installed content (PREFIX/share/beatpurse/assets beside PREFIX/games), else
// the source tree's folder for a build.
std::filesystem::path defaultAssets() {
    // Reading the link with an error code instead of an exception lets a failure fall through to
    // the build's folder.
    std::error_code error;
    const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // The constant is joined to the folder that holds the binary, and lexically_normal then
        // folds any ".." by text alone, without touching the disk.
        const auto installed = (binary.parent_path() / BEATPURSE_INSTALLED_ASSETS).lexically_normal();
        if (std::filesystem::is_directory(installed)) return installed;
    }
    return BEATPURSE_ASSETS_DIR;
}

// Headless runs draw only when a screenshot is asked for, and then only the
// last frame: the picture exists throughout, so the screens lay out for it.
int runHeadless(bp::Engine& engine, const launcher::Options& options, bp::FrameLog* frameLog) {
    bp::HeadlessBackend backend;
    // Without a screenshot no target is made, and the loop's status is the result as it stands.
    if (options.screenshot.empty()) return bp::runGameLoop(engine, backend, options.seconds, frameLog);
    bp::OffscreenTarget target(options.windowWidth, options.windowHeight);
    const int status = bp::runGameLoop(engine, backend, options.seconds, frameLog);
    target.renderer().draw();
    // A picture that cannot be saved turns even a good run into status 1.
    return target.savePng(options.screenshot) ? status : 1;
}

int runWindowed(bp::Engine& engine, const launcher::Options& options, bp::FrameLog* frameLog) {
    // The backend is local to this function while the engine outlives it, so its renderer is a
    // system of the engine only between addSystem and removeSystem. Leaving it registered would
    // keep a pointer to a destroyed renderer.
    bp::SdlBackend backend({.width = options.windowWidth,
                            .height = options.windowHeight,
                            .renderer = options.renderer,
                            .icon = bp::Resources::root() / "AppIcon" / "beatpurse-64.png"});
    engine.addSystem(&backend.renderer());
    const int status = bp::runGameLoop(engine, backend, options.seconds, frameLog);
    // An empty path counts as saved. The picture is taken while the renderer is still registered
    // and the window still exists.
    const bool saved = options.screenshot.empty() || backend.saveScreenshot(options.screenshot);
    engine.removeSystem(&backend.renderer());
    return saved ? status : 1;
}

// "--play" and "--autoplay": the performance object, with the taps to replay read from their file.
bool startDirectPlay(const launcher::Options& options) {
    DirectPlay::Settings play;
    // Kept apart from songIndex, which is 0 both for song 0 and when no song was given, as with
    // "--autoplay" alone.
    play.startsSong = options.playSong.has_value();
    play.songIndex = options.playSong.value_or(0);
    // The cast checks no range, so playDifficulty has to be a value of the enum already.
    play.difficulty = static_cast<MusicNum::MusicNumber::Difficulty>(options.playDifficulty);
    play.autoplay = options.autoplay;
    play.exitAfterResult = options.exitAfterResult;
    play.recordFile = options.recordReplayFile;
    if (!options.replayFile.empty()) {
        std::ifstream file(options.replayFile);
        std::stringstream text;
        text << file.rdbuf();
        try {
            // A file that did not open leaves its stream failed, which shows here after the copy.
            // Throwing inside the try gives this case the same message and result as a replay that
            // does not parse.
            if (!file) throw bp::ContentError(options.replayFile.string() + ": cannot be read");
            play.replay = ReadReplay(text.str(), options.replayFile.string());
        } catch (const bp::ContentError& e) {
            std::fprintf(stderr, "beatpurse: the replay cannot be used: %s\n", e.what());
            return false;
        }
    }
    // Created only after the replay has been read, so a bad replay returns false with no
    // performance object made.
    DirectPlay::Create(std::move(play));
    if (options.autoplay) BonusSweep::Create();
    return true;
}

}  // namespace

// Options are settled first, then the systems are built around one engine, the first scene is
// loaded and a loop runs until it returns a status. Main itself returns 2 for a bad command line
// or replay and 1 for an exception.
int main(int argc, char** argv) {
    // Pictures and sounds are large and come and go with the scenes: give
    // their memory back to the system when freed, whatever thread decoded them.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // A file that reaches the size limit fails its write like a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    auto parsed = launcher::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    // An error is reported before help is looked at, so it wins when both are set.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "beatpurse: %s\n\n%s", parsed.error.c_str(), launcher::UsageText().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::cout << launcher::UsageText();
        return 0;
    }
    const auto dataDir = options.dataDir.empty() ? bp::defaultDataDirectory() : options.dataDir;
    // Answered before the folder is created and the log is opened, so main sets up neither for
    // this command.
    if (options.settingsCommand) return launcher::PrintSettings(dataDir, std::cout, std::cerr);

    // The options and dataDir are declared outside the try because the handler below still needs
    // them.
    try {
        // The folder has to exist before the log and settings.db are opened in it.
        std::filesystem::create_directories(dataDir);
        bp::Log::setFile(dataDir / "beatpurse.log");
        const auto assets = options.assetsDir.empty() ? defaultAssets() : options.assetsDir;
        bp::Log::info("assets: " + assets.string());
        // Set before the scenes are registered and before the window takes its icon from this
        // root.
        bp::Resources::setRoot(assets);
        // Seeded before any scene loads, so the draws scenes make start from the given seed.
        if (options.seed) bp::Random::seed(*options.seed);

        // Declared before the engine, which gets only a raw pointer to the store; locals are
        // destroyed in reverse order, so the store outlasts it.
        const auto opened = bp::openWithBackup(dataDir / "settings.db");
        const auto& store = opened.store;
        bp::registerPictureDecoders();
        bp::Engine engine;
        engine.setSettings(store.get());
        bp::Input input;
        engine.addSystem(&input);
        bp::PhysicsWorld physics;
        engine.addSystem(&physics);
        bp::EventSystem events;
        engine.addSystem(&events);
        auto audio = options.headless ? bp::AudioSystem::createVirtual() : bp::AudioSystem::createWithDevice();
        // The option is in milliseconds; dividing by 1000 passes on seconds.
        audio->setLatencyCorrection(options.audioLatencyMs / 1000);
        InputOffset::OverrideForRun(options.inputOffsetMs);
        engine.addSystem(audio.get());
        bp::HttpClient http(engine);
        const auto config = launcher::ReadUserConfig(bp::defaultConfigDirectory() / "config");
        // Problems in the config file are only warnings, and the start goes on with what could be
        // read.
        for (const auto& problem : config.problems) bp::Log::warning("config: " + problem);
        GameServer::SetConfiguredAddress(config.server);
        GameServer::SetBaseAddress(options.server);
        // Logged after both the configured address and the command line's have been handed over,
        // so it names the one in effect.
        bp::Log::info("game server: " + GameServer::BaseAddress());
        bp::Screen::setInsets(options.safeArea);
        layouts::RegisterScenes(engine.scenes());
        // This and the staging below are set before the first load, which they are meant to
        // govern.
        engine.scenes().setSynchronousDecoding(options.headless);
        // A window shows every frame: a scene change is spread over frames so none is long.
        engine.scenes().setStagedActivation(!options.headless);
        // Without a window, the monotonic clock follows the engine's unscaled time instead of real
        // time, so whatever is timed by it keeps step with the simulated frames.
        if (options.headless) bp::MonotonicClock::useSource([] { return bp::Time::unscaledTime(); });
        engine.scenes().load(SceneNames::Launch);
        if (!opened.repair.empty()) SaveTrouble::Tell(SaveTrouble::Kind::Restored);
        // Either option starts a direct performance. A replay that cannot be used ends the run
        // with 2, like a bad command line.
        if ((options.playSong || options.autoplay) && !startDirectPlay(options)) return 2;

        std::optional<bp::FrameLog> frameLog;
        if (!options.frameLog.empty()) frameLog.emplace(options.frameLog);
        // Null when no frame log was asked for; otherwise it points into the optional, which lives
        // past the loop.
        bp::FrameLog* log = frameLog ? &*frameLog : nullptr;
        int status = options.headless ? runHeadless(engine, options, log) : runWindowed(engine, options, log);
        // Only a status of 0 is changed here, so an earlier failure keeps its own code. For
        // example, a run cut short by its seconds before the result shows ends with 1 rather than
        // 0.
        if (auto* direct = engine.findOfType<DirectPlay>();
            status == 0 && direct && direct->settings.exitAfterResult && !direct->ResultShown()) {
            bp::Log::error("the run ended before the result of the performance showed");
            status = 1;
        }
        http.finish(5.0);  // a play record posted at the end still goes out
        // audio is declared after the engine and so is destroyed before it; it is taken off the
        // engine while both still exist.
        engine.removeSystem(audio.get());
        return status;
    } catch (const std::exception& e) {
        bp::Log::error(std::string("beatpurse stopped: ") + e.what());
        // A headless run has nobody to close a message, so it leaves the reason in the log only.
        if (!options.headless) {
            const std::string log = (dataDir / "beatpurse.log").string();
            bp::ShowFatalMessage("beatpurse",
                                 std::string("beatpurse had to stop:\n") + e.what() + "\n\nThe log is " + log);
        }
        return 1;
    }
}
