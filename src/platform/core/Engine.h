#pragma once
// The game loop. One frame:
//   physics ticks (fixed 0.02 s of game time, as many as the frame calls for)
//   → input and UI events → frame ticks → per-frame streams → waiting tasks
//   → scene activation → destroy queue and cancelled tasks → draw.
// First-frame steps run before the physics ticks and again before the frame
// ticks, for behaviours that became ready in between.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Stream.h"
#include "platform/core/Task.h"

namespace bp {

class SettingsStore;

// A platform subsystem that takes part in the frame (physics, input, audio,
// HTTP, drawing).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void physicsStep() {}
    virtual void processInput() {}
    virtual void endOfFrame() {}
    virtual void draw() {}
    // Still readying what the last draw could not show yet (a staged scene
    // activation waits for it).
    virtual bool preparing() const { return false; }
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    void frame(float realDelta);

    SceneManager& scenes() { return scenes_; }
    TaskScheduler& tasks() { return tasks_; }
    StreamHub& streams() { return streams_; }

    void addSystem(EngineSystem* system);
    void removeSystem(EngineSystem* system);

    // Runs fn as one creation batch: creation steps of everything it adds run
    // after it returns, in the order the components were added.
    template <class F>
    void build(F&& fn) {
        ++buildDepth_;
        fn();
        endBuild();
    }
    bool building() const { return buildDepth_ > 0; }

    // Active objects of the loaded scenes (persistent first, then active).
    Object* find(std::string_view name) const;
    template <class T>
    T* findOfType() const {
        for (Scene* scene : loadedScenes())
            for (const auto& root : scene->roots())
                for (T* t : root->getInChildren<T>()) return t;
        return nullptr;
    }
    std::vector<Scene*> loadedScenes() const;
    // The loaded scenes and a scene being activated, which is drawn under the
    // loading picture so that what it shows is readied.
    std::vector<Scene*> drawnScenes() const;
    // A staged scene activation is under way: the old scene is gone and the
    // new one not yet active.
    bool activating() const { return activation_ != nullptr; }

    // The settings store the game reads and writes; owned by the caller.
    SettingsStore& settings() const;
    void setSettings(SettingsStore* store) { settings_ = store; }

    // A non-zero status (a failure) stays, whatever is asked after it.
    void requestQuit(int exitStatus = 0) {
        quit_ = true;
        if (exitStatus != 0) exitStatus_ = exitStatus;
    }
    bool quitRequested() const { return quit_; }
    int exitStatus() const { return exitStatus_; }

    std::size_t behaviourCount() const { return behaviours_.size(); }

private:
    friend class Object;
    friend class Behaviour;
    friend class SceneManager;

    void endBuild();
    void registerComponent(Component& component);
    void create(Component& component);
    void objectBecameActive(Object& object);
    void objectBecameInactive(Object& object);
    void queueDestroy(Object& object);
    void destroyNow(Object& object);
    void runStarts();
    void runFixedSteps();
    void activateScenes();
    void startActivation(std::shared_ptr<SceneLoad> load);
    void continueActivation();
    void runBuildStep(const std::function<void()>& step);
    void unloadActiveScene();
    void replaceActiveScene(std::unique_ptr<Scene> scene);
    void finishLoad(SceneLoad& load);
    void processDestroyQueue();
    void compactBehaviours();
    void teardown(Object& object);
    void unloadScene(Scene& scene);

    SceneManager scenes_;
    TaskScheduler tasks_;
    StreamHub streams_;
    std::vector<EngineSystem*> systems_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Component>> pendingCreate_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    // A staged activation under way (SceneManager::setStagedActivation).
    struct Activation;
    std::unique_ptr<Activation> activation_;
    // While it runs: where creation steps and first-frame steps wait.
    std::vector<Ref<Component>>* heldCreates_ = nullptr;
    std::vector<Ref<Behaviour>>* heldStarts_ = nullptr;
    SettingsStore* settings_ = nullptr;
    int buildDepth_ = 0;
    bool quit_ = false;
    int exitStatus_ = 0;
    bool behavioursRemoved_ = false;
};

}  // namespace bp
