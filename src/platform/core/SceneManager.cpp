/*
 * Takes a scene from its registered recipe to decoded assets. loadAsync records a SceneLoad and
 * either starts decoding or leaves it arriving until advanceLoads sees its content present.
 * Decoding runs on the load's own thread, or in time slices where there are no threads; both ways
 * report through progress_ and decoded_ and collect into assets_. Building and activating the
 * scene are not done here.
 */
#include "platform/core/SceneManager.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Threads.h"
#include "platform/res/ContentFetch.h"
#include "platform/res/Resources.h"

namespace bp {

namespace {

// Without threads, a frame spends about this much of itself on decoding.
constexpr auto kDecodeSlice = std::chrono::milliseconds(8);

// Runs on the worker. out is filled before decoded is set, so a thread that sees decoded as true
// can read it. Progress counts paths tried, loaded or not: 2 of 4 gives 0.45. An empty list goes
// straight to 0.9.
void decodeAll(const std::vector<std::string>& paths, std::atomic<float>& progress,
               std::vector<std::shared_ptr<const void>>& out, std::atomic<bool>& decoded) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (auto asset = Resources::preload(paths[i])) out.push_back(std::move(asset));
        progress = 0.9f * static_cast<float>(i + 1) / static_cast<float>(paths.size());
    }
    progress = 0.9f;
    decoded = true;
}

}  // namespace

SceneLoad::~SceneLoad() {
    // The worker writes into this object through a raw pointer, and destroying a joinable
    // std::thread ends the program, so the join must come first.
    if (worker_.joinable()) worker_.join();
}

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")), active_(std::make_unique<Scene>("")) {}

// Defined here because destroying the unique_ptr members needs the complete Scene, which the
// header only declares.
SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, SceneRecipe recipe) {
    recipes_[std::move(name)] = std::move(recipe);
}

const SceneRecipe* SceneManager::recipe(const std::string& name) const {
    auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : &it->second;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name) {
    const SceneRecipe* r = recipe(name);
    if (!r) {
        Log::error("scene is not registered: " + name);
        return nullptr;
    }
    // The scene on screen keeps what it shows; the rest goes before the next decodes.
    active_->releaseAssets();
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = name;
    load->allowSceneActivation = true;
    if (r->content) {
        load->content_ = ContentFetch::request(r->content());
        load->arriving_ = ContentFetch::state(load->content_) != ContentFetch::State::Present;
    }
    if (!load->arriving_) startDecoding(*load, *r);
    loads_.push_back(load);
    return load;
}

void SceneManager::startDecoding(SceneLoad& load, const SceneRecipe& recipe) {
    SceneLoad* raw = &load;
    std::vector<std::string> paths = recipe.assets;
    if (recipe.assetsAtLoad)
        for (auto& path : recipe.assetsAtLoad()) paths.push_back(std::move(path));
    if constexpr (!kHasThreads) {
        load.toDecode_ = std::move(paths);
        decodeSlice(load);
        return;
    }
    // The thread captures a raw pointer, not a shared_ptr: if it held the last reference, the
    // destructor would run on the worker and try to join itself.
    load.worker_ =
        std::thread([raw, paths = std::move(paths)] { decodeAll(paths, raw->progress_, raw->assets_, raw->decoded_); });
    if (synchronous_) load.worker_.join();
}

void SceneManager::decodeSlice(SceneLoad& load) {
    const auto until = std::chrono::steady_clock::now() + kDecodeSlice;
    const std::size_t count = load.toDecode_.size();
    while (load.decodedCount_ < count) {
        if (auto asset = Resources::preload(load.toDecode_[load.decodedCount_++]))
            load.assets_.push_back(std::move(asset));
        load.progress_ = 0.9f * static_cast<float>(load.decodedCount_) / static_cast<float>(count);
        // Checked after an asset, so a slice gets through at least one however long it takes. If
        // time runs out on the last one, progress_ is 0.9 but decoded_ stays false until the next
        // call.
        if (std::chrono::steady_clock::now() >= until) return;
    }
    load.progress_ = 0.9f;
    load.decoded_ = true;
}

void SceneManager::advanceLoads() {
    for (const auto& load : loads_) {
        if (load->failed_) continue;
        if (!load->arriving_) {
            if (!kHasThreads && !load->decoded_) decodeSlice(*load);
            continue;
        }
        switch (ContentFetch::state(load->content_)) {
            case ContentFetch::State::Arriving: break;
            case ContentFetch::State::Present:
                // Cleared so that the next call does not start a second decoding of this load.
                load->arriving_ = false;
                startDecoding(*load, *recipe(load->sceneName_));
                break;
            case ContentFetch::State::Failed:
                // The scene cannot be shown: the load stays under its loading picture.
                load->failed_ = true;
                Log::error("scene " + load->sceneName_ + " cannot load: " + ContentFetch::error(load->content_));
                break;
        }
    }
}

// Blocks until decoding is done, unless the content is still arriving: then no decoding has
// started, and the load is returned for advanceLoads to carry on.
std::shared_ptr<SceneLoad> SceneManager::load(const std::string& name) {
    auto op = loadAsync(name);
    if (op && op->worker_.joinable()) op->worker_.join();
    if constexpr (!kHasThreads)
        while (op && !op->arriving_ && !op->decoded_) decodeSlice(*op);
    return op;
}

}  // namespace bp
