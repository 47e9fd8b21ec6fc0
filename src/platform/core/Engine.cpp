/*
 * Drives the game loop and the life of scene objects, from creation and first start through the
 * per-frame calls to destruction and the change of scenes. Components added in a build are created
 * when the outermost build ends; their behaviours then queue for runStarts, and get ticks only
 * once started. Destruction runs the hooks first and parks the object in the graveyard, which is
 * emptied after cancelled tasks are reaped and behaviours_ is compacted, because that list holds
 * raw pointers. A scene load is built within one frame or, when staged, spread over several
 * through Activation.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bp {
namespace {
Engine* g_current = nullptr;
// How long a frame of a staged activation spends on creation steps.
constexpr std::chrono::milliseconds kCreationSlice{6};
// At most this many frames wait for the systems to ready what the new scene
// shows, so that something animating under the loading picture cannot hold it.
constexpr int kMostReadyingFrames = 30;
}  // namespace

// What a staged activation carries from frame to frame. Build steps fill creates, created counts
// how many of those have been handled, and starts collects behaviours whose onStart must wait
// until the scene is active. The Refs let an entry whose component has gone meanwhile be skipped.
struct Engine::Activation {
    std::shared_ptr<SceneLoad> load;
    std::unique_ptr<Scene> scene;
    std::deque<std::function<void()>> steps;
    std::vector<Ref<Component>> creates;
    std::size_t created = 0;
    std::vector<Ref<Behaviour>> starts;
    int readyingFrames = 0;
};

Engine::Engine() {
    if (g_current) throw std::logic_error("only one engine may exist at a time");
    g_current = this;
    Time::reset();
}

Engine::~Engine() {
    // Between its steps a half-activated scene is not among loadedScenes(), so it is unloaded
    // separately.
    if (activation_) unloadScene(*activation_->scene);
    for (Scene* scene : loadedScenes()) unloadScene(*scene);
    tasks_.reapCancelled();
    compactBehaviours();
    graveyard_.clear();
    // Cleared last, so hooks that run during the teardown above can still call current().
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

SettingsStore& Engine::settings() const {
    if (!settings_) throw std::logic_error("no settings store is attached to the engine");
    return *settings_;
}

void Engine::addSystem(EngineSystem* system) { systems_.push_back(system); }

void Engine::removeSystem(EngineSystem* system) { std::erase(systems_, system); }

std::vector<Scene*> Engine::loadedScenes() const {
    // building_ is set only while a staged activation runs a step, so code in that step finds
    // objects of the new scene before those of the active one.
    if (scenes_.building_) return {&scenes_.persistent(), scenes_.building_, &scenes_.active()};
    return {&scenes_.persistent(), &scenes_.active()};
}

std::vector<Scene*> Engine::drawnScenes() const {
    auto scenes = loadedScenes();
    // During a step loadedScenes() already lists this scene; adding it again would draw it twice.
    if (activation_ && !scenes_.building_) scenes.push_back(activation_->scene.get());
    return scenes;
}

Object* Engine::find(std::string_view name) const {
    for (Scene* scene : loadedScenes())
        if (Object* found = scene->find(name)) return found;
    return nullptr;
}

void Engine::endBuild() {
    // Only the outermost build goes on; a nested one leaves its components to the batch around it.
    if (--buildDepth_ > 0) return;
    // A staged activation takes the batch over and creates it in slices over later frames.
    if (heldCreates_) {
        heldCreates_->insert(heldCreates_->end(), pendingCreate_.begin(), pendingCreate_.end());
        pendingCreate_.clear();
        return;
    }
    // Creation steps may add components of their own; those run too.
    for (std::size_t i = 0; i < pendingCreate_.size(); ++i) {
        // Read by index because create() can make the list grow. A component on an inactive object
        // is dropped here with created_ still false, so objectBecameActive creates it later.
        Component* c = pendingCreate_[i].get();
        if (c && !c->created_ && c->object().activeInHierarchy() && !c->object().destroyPending()) create(*c);
    }
    pendingCreate_.clear();
}

void Engine::registerComponent(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(b);
}

void Engine::create(Component& component) {
    // Set before the hook, so that activating the object again from inside onCreate does not
    // create the component twice.
    component.created_ = true;
    component.onCreate();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        // Tested after onCreate, which may have disabled the behaviour or deactivated its object.
        // It is queued for its start either way; runStarts holds it until it runs.
        if (b->enabled_ && b->object().activeInHierarchy() && !b->removed_) b->onEnable();
        (heldStarts_ ? *heldStarts_ : pendingStart_).push_back(Ref<Behaviour>(b));
    }
}

void Engine::objectBecameActive(Object& object) {
    // Counts by index, since the hooks called here may add components to this object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.created_) {
            // An object about to be destroyed gets no new onCreate, and so no onDestroy for that
            // component.
            if (object.destroyPending_) continue;
            if (building()) pendingCreate_.push_back(Ref<Component>(&c));
            else create(c);
        } else if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->enabled_) {
            b->onEnable();
        }
    }
}

void Engine::objectBecameInactive(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(object.components_[i].get()); b && b->created_ && b->enabled_)
            b->onDisable();
}

void Engine::queueDestroy(Object& object) {
    // The flag keeps an object from being queued twice.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.ref());
}

// Runs the closing hooks depth first, children before their parent's own components, and frees
// nothing. A behaviour has its tasks stopped, then onDisable if it was running, then onDestroy if
// it was created. removed_ makes a second pass skip it and marks its entry in behaviours_ for
// compactBehaviours.
void Engine::teardown(Object& object) {
    object.destroyPending_ = true;
    for (std::size_t i = 0; i < object.children_.size(); ++i) teardown(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            if (b->removed_) continue;
            b->stopAllTasks();
            if (b->isRunning()) b->onDisable();
            b->removed_ = true;
            behavioursRemoved_ = true;
        }
        if (c.created_) c.onDestroy();
    }
}

void Engine::destroyNow(Object& object) {
    teardown(object);
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    // Looked up after the teardown, as its hooks may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return;
    // Kept alive for now: behaviours_ still points at its behaviours, and a caller further up may
    // be running one of their methods.
    graveyard_.push_back(std::move(*it));
    list.erase(it);
}

void Engine::unloadScene(Scene& scene) {
    while (!scene.roots_.empty()) destroyNow(*scene.roots_.back());
}

void Engine::compactBehaviours() {
    if (!behavioursRemoved_) return;
    std::erase_if(behaviours_, [](Behaviour* b) { return b->removed_; });
    behavioursRemoved_ = false;
}

void Engine::processDestroyQueue() {
    while (!destroyQueue_.empty()) {
        // Objects queued by the hooks land in a fresh queue and are handled in the next round,
        // within the same frame.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue)
            if (Object* object = ref.get()) destroyNow(*object);
        tasks_.reapCancelled();
    }
    tasks_.reapCancelled();
    compactBehaviours();
    graveyard_.clear();
}

void Engine::runStarts() {
    // Taken out first, so behaviours created by an onStart wait for the next call. Those not yet
    // running are kept, ahead of the newcomers.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Ref<Behaviour>> waiting;
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        if (!b || b->started_ || b->removed_) continue;
        if (!b->isRunning()) {
            waiting.push_back(ref);
            continue;
        }
        b->started_ = true;
        b->onStart();
    }
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_ = std::move(waiting);
}

void Engine::runFixedSteps() {
    while (Time::fixedStepDue()) {
        Time::beginFixedStep();
        // The count is fixed before the loop, so behaviours added during a tick are first
        // considered in the next one. Indexing also survives the vector growing.
        std::size_t count = behaviours_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = behaviours_[i];
            if (b->started_ && b->isRunning()) b->onFixedUpdate();
        }
        streams_.fire(Stream::Kind::PhysicsTick);
        for (auto* system : systems_) system->physicsStep();
    }
    Time::endFixedSteps();
}

void Engine::activateScenes() {
    auto& loads = scenes_.loads_;
    scenes_.advanceLoads();
    // A staged activation holds up all other loads until it is finished; its own load stays in the
    // list meanwhile, since done_ is still false.
    if (activation_) continueActivation();
    else
        for (std::size_t i = 0; i < loads.size(); ++i) {
            // A copy of the shared pointer, because the builder may start another load and so move
            // the elements of this list.
            auto load = loads[i];
            if (load->done_ || !load->decoded_ || !load->allowSceneActivation) continue;
            if (load->worker_.joinable()) load->worker_.join();
            if (scenes_.staged_) {
                startActivation(load);
                break;
            }
            const SceneRecipe* recipe = scenes_.recipe(load->sceneName_);
            auto scene = std::make_unique<Scene>(load->sceneName_);
            scene->keepAssets(std::move(load->assets_));
            // The new scene is made active before its builder runs, and the old one is already
            // unloaded by then.
            replaceActiveScene(std::move(scene));
            build([&] {
                recipe->build(*scenes_.active_);
                // Later steps join the same build, including those that a step adds itself, so
                // creation begins only when the whole scene stands.
                while (!scenes_.laterSteps_.empty()) {
                    auto step = std::move(scenes_.laterSteps_.front());
                    scenes_.laterSteps_.pop_front();
                    step();
                }
            });
            finishLoad(*load);
            break;
        }
    std::erase_if(loads, [](const auto& l) { return l->done_; });
}

// The old scene goes; the builder runs in the next frame, its later steps after it.
void Engine::startActivation(std::shared_ptr<SceneLoad> load) {
    // The emptied scene object stays active_ until the swap, so there is still a scene for
    // anything made in the meantime.
    unloadActiveScene();
    activation_ = std::make_unique<Activation>();
    activation_->load = load;
    activation_->scene = std::make_unique<Scene>(load->sceneName_);
    activation_->scene->keepAssets(std::move(load->assets_));
    const SceneRecipe* recipe = scenes_.recipe(load->sceneName_);
    activation_->steps.push_back([this, recipe] { recipe->build(*activation_->scene); });
}

void Engine::runBuildStep(const std::function<void()>& step) {
    // Both pointers are set for this step alone; left in place, they would divert ordinary builds
    // made elsewhere in the frame.
    scenes_.building_ = activation_->scene.get();
    heldCreates_ = &activation_->creates;
    build(step);
    heldCreates_ = nullptr;
    scenes_.building_ = nullptr;
    // Each later step gets a frame of its own: a builder that queues three takes four frames in
    // all.
    for (auto& later : scenes_.laterSteps_) activation_->steps.push_back(std::move(later));
    scenes_.laterSteps_.clear();
}

// Advances a staged activation by one frame's work: first one build step per frame, then creation
// in time slices, then the wait for the systems, and finally the swap.
void Engine::continueActivation() {
    Activation& a = *activation_;
    if (!a.steps.empty()) {
        auto step = std::move(a.steps.front());
        a.steps.pop_front();
        runBuildStep(step);
        return;
    }
    if (a.created == a.creates.size()) {
        // The frames since the last creation step drew the scene: it shows once
        // what it draws is ready.
        const bool readying = std::any_of(systems_.begin(), systems_.end(), [](auto* s) { return s->preparing(); });
        // Counts 0 to 29 wait, so after 30 frames the scene is shown even if a system is still
        // preparing.
        if (readying && a.readyingFrames++ < kMostReadyingFrames) return;
        auto activation = std::move(activation_);
        // Whatever was made in the old scene's place meanwhile goes with it.
        replaceActiveScene(std::move(activation->scene));
        // These get onStart at the beginning of the next frame, as this frame's runStarts calls
        // are over.
        pendingStart_.insert(pendingStart_.end(), activation->starts.begin(), activation->starts.end());
        finishLoad(*activation->load);
        return;
    }
    // Creation steps in their order, until this frame's slice is spent; what
    // they start waits for the activation.
    scenes_.building_ = a.scene.get();
    heldStarts_ = &a.starts;
    const auto until = std::chrono::steady_clock::now() + kCreationSlice;
    while (a.created < a.creates.size()) {
        Component* c = a.creates[a.created++].get();
        if (c && !c->created_ && c->object().activeInHierarchy() && !c->object().destroyPending()) create(*c);
        // Checked after the work, so each frame handles at least one entry and a slow onCreate can
        // overrun the 6 ms.
        if (std::chrono::steady_clock::now() >= until) break;
    }
    heldStarts_ = nullptr;
    scenes_.building_ = nullptr;
}

void Engine::unloadActiveScene() {
    unloadScene(*scenes_.active_);
    tasks_.reapCancelled();
    compactBehaviours();
    graveyard_.clear();
}

void Engine::replaceActiveScene(std::unique_ptr<Scene> scene) {
    // The old scene is torn down while active_ still points to it, so its hooks never meet a
    // missing active scene.
    unloadActiveScene();
    scenes_.active_ = std::move(scene);
}

void Engine::finishLoad(SceneLoad& load) {
    load.progress_ = 1.0f;
    load.done_ = true;
    Log::info("scene: " + load.sceneName_);
}

void Engine::frame(float realDelta) {
    Time::beginFrame(realDelta);
    runStarts();
    runFixedSteps();
    for (auto* system : systems_) system->processInput();
    // Behaviours made ready by physics or input get onStart here, before their first onUpdate
    // below.
    runStarts();
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isRunning()) b->onUpdate();
    }
    streams_.fire(Stream::Kind::Frame);
    tasks_.resumeDue(Time::frameCount(), Time::time(), Time::unscaledTime());
    activateScenes();
    processDestroyQueue();
    // Two loops, so that every system has ended its frame before the first one draws.
    for (auto* system : systems_) system->endOfFrame();
    for (auto* system : systems_) system->draw();
}

}  // namespace bp
