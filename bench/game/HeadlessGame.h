/*
 * Wires settings, input, UI events and audio into one Engine, then loads the launch scene and
 * steps it twice. Time moves only when a caller runs engine.frame(), and the monotonic clock
 * follows that time. startPlay() needs the CommonManager object to exist, and writes the choice of
 * song there before it loads the play scene.
 */
#pragma once
// A headless game for the benchmarks: a throw-away save, the virtual audio
// device, the launch scene's objects, and a way to start a performance.
#include <filesystem>
#include <memory>

#include "game/play/PlayManager.h"
#include "game/state/CommonManager.h"
#include "layouts/Scenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "support/TempFolder.h"

class HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit HeadlessGame(const std::filesystem::path& assets) {
        bp::Resources::setRoot(assets);
        bp::registerPictureDecoders();
        bp::MonotonicClock::useSource([] { return bp::Time::unscaledTime(); });
        engine.setSettings(&store);
        engine.addSystem(&input);
        engine.addSystem(&events);
        engine.addSystem(audio.get());
        layouts::RegisterScenes(engine.scenes());
        // Set before the first load so that it covers the launch scene too.
        engine.scenes().setSynchronousDecoding(true);
        engine.scenes().load(layouts::kLaunchScene);
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
    ~HeadlessGame() {
        engine.removeSystem(audio.get());
        // The clock source is global, so it is reset here and does not outlive this game.
        bp::MonotonicClock::useSource({});
    }

    CommonManager& cm() { return *engine.find("CommonManager")->get<CommonManager>(); }

    // Loads the play scene for a song and difficulty and runs until its
    // chart is built; returns the controller.
    PlayManager* startPlay(int songIndex, MusicNum::MusicNumber::Difficulty difficulty) {
        cm().MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(songIndex);
        cm().MusicDifficulty = difficulty;
        engine.scenes().load("Playgame");
        // Ten frames at most, a sixth of a second of game time; callers must be ready for null if
        // there are still no notes.
        for (int i = 0; i < 10; ++i) {
            engine.frame(kFrame);
            if (auto* play = engine.findOfType<PlayManager>(); play && !play->Notes.empty()) return play;
        }
        return nullptr;
    }

    // The order matters: the store needs the folder's path and http needs the engine. Destruction
    // runs in reverse, so the store outlives the engine.
    TempFolder data;
    bp::SettingsStore store{data.path() / "settings.db"};
    bp::Engine engine;
    bp::Input input;
    bp::EventSystem events;
    std::unique_ptr<bp::AudioSystem> audio = bp::AudioSystem::createVirtual();
    bp::HttpClient http{engine};
};
