/*
 * Drives the bonus stage for tests in fixed steps of 1/60 s. The constructor wires the systems and
 * runs the launch scene; a test then calls storePerformance before openStage, and runs frames
 * after that. The stage pointer is null until openStage, so runToRelease and direct uses of it
 * must come later. Pointer events are given in world points, turned into screen points by the main
 * camera, and acted on in a following frame. Clock and engine share simulated time, so timing does
 * not depend on the machine's speed.
 */
#pragma once
// A headless game on the real assets with the launch scene's objects, a
// physics world and an HTTP client, ready to open the bonus stage after the
// keys a cleared performance leaves behind.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/store/TempDir.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundManagerObject.h"
#include "game/bonus/BonusManager.h"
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
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"
#include "rules/PlayLog.h"

class BonusWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    BonusWorld() {
        bp::Resources::setRoot(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
        // Timestamps follow the simulated frames and not the wall clock. Unscaled time is used so
        // that the clock goes on while the game is paused with a time scale of 0.
        bp::MonotonicClock::useSource([] { return bp::Time::unscaledTime(); });
        engine.setSettings(&store);
        engine.addSystem(&input);
        engine.addSystem(&physics);
        engine.addSystem(audio.get());
        layouts::RegisterScenes(engine.scenes());
        engine.scenes().setSynchronousDecoding(true);
        // Empty scenes under these names, registered after the real ones, so the stage can leave
        // for them without their content being built.
        for (const char* name : {SceneNames::Title, SceneNames::Home, SceneNames::Playgame})
            engine.scenes().registerScene(name, {{}, [](bp::Scene&) {}});
        engine.scenes().load(SceneNames::Launch);
        engine.frame(kFrame);
        // Made here only if the launch scene has not done so, which avoids a second one; the frame
        // that follows lets it start.
        if (!engine.find("SoundManager")) CreateSoundManagerObject();
        engine.frame(kFrame);
    }
    ~BonusWorld() {
        // The engine holds plain pointers to these systems, and as later members they are
        // destroyed before it, so they are taken out first. The clock's source is static and is
        // cleared for the next test.
        engine.removeSystem(audio.get());
        engine.removeSystem(&physics);
        engine.removeSystem(&input);
        bp::MonotonicClock::useSource({});
    }

    // The keys a cleared performance writes before the stage is loaded.
    void storePerformance(const std::string& difficulty, float score) {
        store.setString("difficulty", difficulty);
        store.setFloat("score", score);
        store.setInt("numberofsuccesses", 41);
        store.setInt("numberoffailures", 3);
        store.setInt("numberofavoidances", 7);
        store.setInt("maxcombo", 25);
        // Holds a single tap and no pieces, so a test can tell what the stage adds to the record.
        store.setString("performance", rules::EncodePlayLog({2, 0, {{rules::Button::Note, 30000}}, {}}));
    }

    // Builds the stage; its controller has not started yet, so its public
    // fields can still be set.
    // Throws, failing the test that asked, when the scene made no stage.
    BonusManager& openStage() {
        engine.scenes().load(SceneNames::Bonusgame);
        // The load is carried out in the next frame, so the controller can be found only after
        // this one.
        engine.frame(kFrame);
        stage = engine.findOfType<BonusManager>();
        if (!stage) throw std::runtime_error("the Bonusgame scene has no BonusManager");
        return *stage;
    }

    CommonManager& cm() { return required<CommonManager>("CommonManager"); }
    SoundManager& sound() { return required<SoundManager>("SoundManager"); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // The condition is checked before each frame, so no frame runs if it is false at once.
    // Reaching the limit is not reported; callers must check the outcome themselves.
    void runWhile(const std::function<bool()>& condition, int limit = 20000) {
        for (int i = 0; i < limit && condition(); ++i) engine.frame(kFrame);
    }
    // Runs until the release of the waves has begun.
    void runToRelease() {
        // none_of is true for an empty list, so this also runs through the frames before the
        // pieces are made.
        runWhile([&] {
            return std::none_of(stage->moneys.begin(), stage->moneys.end(),
                                [](const auto& piece) { return piece && piece->activeSelf(); });
        });
    }

    bp::Vec2 screenOf(bp::Vec2 world) { return bp::Camera::main()->worldToScreen(world); }
    void press(bp::Vec2 world) { bp::Input::injectPointer(screenOf(world), true, bp::MonotonicClock::now()); }
    void release(bp::Vec2 world) { bp::Input::injectPointer(screenOf(world), false, bp::MonotonicClock::now()); }

    // Throws when the object or its component is absent, so callers get a clear message in place
    // of a null pointer.
    template <class T>
    T& required(const char* name) {
        bp::Object* holder = engine.find(name);
        T* found = holder ? holder->get<T>() : nullptr;
        if (!found) throw std::runtime_error(std::string("no ") + name + " in the game");
        return *found;
    }

    // Members are destroyed in reverse order: the folder comes first so that it outlives the
    // database inside it, and the engine comes before the client that refers to it.
    TempDir data;
    bp::SettingsStore store{data / "settings.db"};
    bp::Engine engine;
    bp::Input input;
    bp::PhysicsWorld physics;
    std::unique_ptr<bp::AudioSystem> audio = bp::AudioSystem::createVirtual();
    bp::HttpClient http{engine};
    BonusManager* stage = nullptr;
};
