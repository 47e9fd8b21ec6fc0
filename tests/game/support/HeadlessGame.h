#pragma once
// The game on the headless backend: a throw-away save, the virtual audio
// device, input and UI events, an HTTP client, and the song clock on game time.
#include <initializer_list>
#include <memory>

#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "layouts/Scenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "support/TempFolder.h"

class HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 60;

    HeadlessGame() {
        bp::MonotonicClock::useSource([] { return bp::Time::unscaledTime(); });
        engine.setSettings(&store);
        engine.addSystem(&input);
        engine.addSystem(&events);
        engine.addSystem(audio.get());
    }
    ~HeadlessGame() {
        engine.removeSystem(audio.get());
        bp::MonotonicClock::useSource({});
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Registers the game's scenes (each lists its assets then, so the resource
    // root must be set), with the ones named in `emptyScenes` left empty, and
    // runs the launch scene until the managers that live for the whole run exist.
    void launch(std::initializer_list<const char*> emptyScenes = {}) {
        layouts::RegisterScenes(engine.scenes());
        engine.scenes().setSynchronousDecoding(true);
        for (const char* name : emptyScenes) engine.scenes().registerScene(name, {{}, [](bp::Scene&) {}});
        engine.scenes().load(SceneNames::Launch);
        engine.frame(kFrame);
        engine.frame(kFrame);
    }

    CommonManager& cm() { return *engine.find("CommonManager")->get<CommonManager>(); }

    TempFolder data;
    bp::SettingsStore store{data / "settings.db"};
    bp::Engine engine;
    bp::Input input;
    bp::EventSystem events;
    std::unique_ptr<bp::AudioSystem> audio = bp::AudioSystem::createVirtual();
    bp::HttpClient http{engine};
};
