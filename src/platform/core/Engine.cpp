/*
 * Drives components from creation to deletion and runs the frame. An attached component is
 * registered, created once its object is active and no build is open, and, if a behaviour, queued
 * for its start. Destruction has two stages: teardown runs the hooks and marks behaviours removed,
 * then the object rests in the graveyard until tasks are reaped and the behaviour list is
 * compacted. That order matters, because the list holds raw pointers to behaviours the graveyard
 * still owns. Hooks may add objects or queue destroys while a list is being walked, so such loops
 * go by index or over a list moved aside.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bp {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    if (g_current) throw std::logic_error("only one engine may exist at a time");
    g_current = this;
    Time::reset();
}

// g_current is cleared last, since the hooks run by unloading may still call Engine::current().
Engine::~Engine() {
    for (Scene* scene : loadedScenes()) unloadScene(*scene);
    tasks_.reapCancelled();
    compactBehaviours();
    graveyard_.clear();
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

std::vector<Scene*> Engine::loadedScenes() const { return {&scenes_.persistent(), &scenes_.active()}; }

Object* Engine::find(std::string_view name) const {
    for (Scene* scene : loadedScenes())
        if (Object* found = scene->find(name)) return found;
    return nullptr;
}

void Engine::endBuild() {
    // Nested builds only lower the depth; the outermost one runs the creation steps for all of
    // them.
    if (--buildDepth_ > 0) return;
    // Creation steps may add components of their own; those run too.
    for (std::size_t i = 0; i < pendingCreate_.size(); ++i) {
        Component* c = pendingCreate_[i].get();
        // An onCreate() that calls build() enters this loop again from the first entry, finishes
        // the list and clears it. The created_ check keeps components already done from being
        // created twice.
        if (c && !c->created_ && c->object().activeInHierarchy() && !c->object().destroyPending()) create(*c);
    }
    pendingCreate_.clear();
}

void Engine::registerComponent(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(b);
}

void Engine::create(Component& component) {
    // Set before the hook, so that a change of the object's active state inside onCreate() cannot
    // create the component again.
    component.created_ = true;
    component.onCreate();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->enabled_ && b->object().activeInHierarchy() && !b->removed_) b->onEnable();
        // Queued even when disabled; runStarts() holds it until it runs.
        pendingStart_.push_back(Ref<Behaviour>(b));
    }
}

void Engine::objectBecameActive(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.created_) {
            if (object.destroyPending_) continue;
            // A Ref rather than a pointer, as the component may be gone by the time the build
            // ends.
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
    if (object.destroyPending_) return;
    // The flag keeps an object from being queued twice and stops components attached from now on
    // from being created.
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.ref());
}

void Engine::teardown(Object& object) {
    object.destroyPending_ = true;
    // Children go first, so a parent's onDestroy() runs after those of its whole subtree.
    for (std::size_t i = 0; i < object.children_.size(); ++i) teardown(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            if (b->removed_) continue;
            b->stopAllTasks();
            // Must come before removed_ is set, because isRunning() is false for a removed
            // behaviour and onDisable() would be skipped.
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
    // Searched only after teardown, whose hooks may have added or moved siblings.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return;
    graveyard_.push_back(std::move(*it));
    list.erase(it);
}

// Takes the last root anew each time, so roots that hooks add during the unloading are destroyed
// too.
void Engine::unloadScene(Scene& scene) {
    while (!scene.roots_.empty()) destroyNow(*scene.roots_.back());
}

// Reads removed_ through each pointer, so it has to run before the graveyard is cleared.
void Engine::compactBehaviours() {
    if (!behavioursRemoved_) return;
    std::erase_if(behaviours_, [](Behaviour* b) { return b->removed_; });
    behavioursRemoved_ = false;
}

void Engine::processDestroyQueue() {
    while (!destroyQueue_.empty()) {
        // Moved aside because an onDestroy() may queue further objects; the outer loop takes those
        // in the next round, within the same frame.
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
    // Behaviours created by an onStart() land in the emptied pendingStart_ and wait for the next
    // call. Those not running yet are kept ahead of them, so the order of creation holds.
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
        // Behaviours added during a tick lie beyond this count. Removed ones stay in the list
        // until compaction, so the indices hold throughout the loop.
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
    for (std::size_t i = 0; i < loads.size(); ++i) {
        auto load = loads[i];
        // A load that is held back does not block later ones: with the first waiting for
        // permission and the second decoded, the second is activated.
        if (load->done_ || !load->decoded_ || !load->allowSceneActivation) continue;
        if (load->worker_.joinable()) load->worker_.join();
        const SceneRecipe* recipe = scenes_.recipe(load->sceneName_);
        unloadScene(*scenes_.active_);
        tasks_.reapCancelled();
        compactBehaviours();
        // The old objects are deleted while their Scene still exists, as each holds a pointer to
        // it; the next line replaces that Scene.
        graveyard_.clear();
        scenes_.active_ = std::make_unique<Scene>(load->sceneName_);
        scenes_.active_->keepAssets(std::move(load->assets_));
        build([&] { recipe->build(*scenes_.active_); });
        load->progress_ = 1.0f;
        load->done_ = true;
        Log::info("scene: " + load->sceneName_);
        // At most one scene is activated per frame.
        break;
    }
    std::erase_if(loads, [](const auto& l) { return l->done_; });
}

void Engine::frame(float realDelta) {
    Time::beginFrame(realDelta);
    runStarts();
    runFixedSteps();
    for (auto* system : systems_) system->processInput();
    // Catches behaviours created by physics ticks or input, so they get their first onUpdate() in
    // this same frame. One created during onUpdate() starts in the next frame.
    runStarts();
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->isRunning()) b->onUpdate();
    }
    streams_.fire(Stream::Kind::Frame);
    tasks_.resumeDue(Time::frameCount(), Time::time(), Time::unscaledTime());
    activateScenes();
    // Runs before drawing, so objects destroyed during the frame are gone from their scenes when
    // the systems draw.
    processDestroyQueue();
    for (auto* system : systems_) system->endOfFrame();
    for (auto* system : systems_) system->draw();
}

}  // namespace bp
