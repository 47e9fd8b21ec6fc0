#pragma once
// Scenes registered by name with a builder and the assets they list.
// Loading decodes those assets on a worker thread (in slices of the frames
// where there are no threads) while the old scene stays on screen; progress
// runs to 0.9, and the scene is built and becomes active at the scene point
// of a frame once activation is allowed. A staged activation spreads the
// build over frames instead (see setStagedActivation).
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bp {

class Scene;

struct SceneRecipe {
    std::vector<std::string> assets;    // resource paths with extension
    std::function<void(Scene&)> build;  // creates the scene's objects
    // More assets that depend on the state when the load starts (the song
    // chosen for a performance); asked on the main thread.
    std::function<std::vector<std::string>()> assetsAtLoad = {};
    // Files (or folders, ending in '/') the load needs present before it reads
    // anything, asked on the main thread when it starts. A build that brings
    // content later (the browser) fetches them first, under the loading picture;
    // on the desktop they are there and the load goes on at once.
    std::function<std::vector<std::string>()> content = {};
};

class SceneLoad {
public:
    ~SceneLoad();
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_.load(); }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    friend class Engine;
    std::string sceneName_;
    std::atomic<float> progress_{0};
    std::atomic<bool> decoded_{false};
    bool done_ = false;
    int content_ = 0;  // the ContentFetch request, while the content arrives
    bool arriving_ = false;
    bool failed_ = false;  // its content could not be fetched
    std::thread worker_;
    // Without threads: what is decoded in the frames, and how far it got.
    std::vector<std::string> toDecode_;
    std::size_t decodedCount_ = 0;
    std::vector<std::shared_ptr<const void>> assets_;
};

class SceneManager {
public:
    void registerScene(std::string name, SceneRecipe recipe);
    bool hasScene(const std::string& name) const { return recipes_.count(name) != 0; }

    // Starts a background load; nullptr (and an error in the log) for a
    // name that is not registered.
    std::shared_ptr<SceneLoad> loadAsync(const std::string& name);
    // Loads at this frame's scene point, without waiting for activation.
    std::shared_ptr<SceneLoad> load(const std::string& name);

    // Headless runs wait for the decoding when the load starts, so its
    // progress reads 0.9 at once and a run takes the same frames every time.
    void setSynchronousDecoding(bool synchronous) { synchronous_ = synchronous; }

    // A staged activation keeps every frame short: the old scene goes in the
    // first frame, the builder and its steps (see buildNext) run one a frame, then
    // the creation steps a few milliseconds' worth a frame; then it waits,
    // half a second at most, while the systems ready what the new scene draws
    // (under the loading picture). The new scene is active, and its
    // first-frame steps run, only after that. Until then nothing of it ticks,
    // takes input or is found from outside it.
    void setStagedActivation(bool staged) { staged_ = staged; }

    // Called by a builder: a further step of the scene being built, which
    // runs in the next frame of a staged activation, otherwise right after
    // the step that asked for it, in the same creation batch.
    void buildNext(std::function<void()> step) { laterSteps_.push_back(std::move(step)); }

    Scene& active() const { return *active_; }
    Scene& persistent() const { return *persistent_; }
    // Where an object made without a parent goes: the scene a builder step
    // is building, otherwise the active one.
    Scene& buildTarget() const { return building_ ? *building_ : *active_; }

private:
    friend class Engine;
    SceneManager();
    ~SceneManager();
    const SceneRecipe* recipe(const std::string& name) const;
    void startDecoding(SceneLoad& load, const SceneRecipe& recipe);
    // Once a frame: starts decoding for the loads whose content has arrived
    // and, without threads, decodes a slice of each load's assets.
    void advanceLoads();
    static void decodeSlice(SceneLoad& load);

    std::map<std::string, SceneRecipe> recipes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::deque<std::function<void()>> laterSteps_;
    Scene* building_ = nullptr;  // while a step of a staged activation runs
    bool synchronous_ = false;
    bool staged_ = false;
};

}  // namespace bp
