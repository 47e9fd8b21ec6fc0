#pragma once
// Scenes registered by name with a builder and the assets they list.
// Loading decodes those assets on a worker thread while the old scene stays
// on screen; progress runs to 0.9, and the scene is built and becomes active
// at the scene point of a frame once activation is allowed.
#include <atomic>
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
    std::thread worker_;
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

    Scene& active() const { return *active_; }
    Scene& persistent() const { return *persistent_; }

private:
    friend class Engine;
    SceneManager();
    ~SceneManager();
    const SceneRecipe* recipe(const std::string& name) const;

    std::map<std::string, SceneRecipe> recipes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    bool synchronous_ = false;
};

}  // namespace bp
