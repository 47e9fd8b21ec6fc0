/*
 * Looks for a FadeManager at each call, so a scene change works with or without one.
 */
#include "game/play/SceneChange.h"

#include "game/scenes/FadeManager.h"
#include "platform/core/Engine.h"

void SceneChange::FadeStart(const std::string& sceneName) {
    auto& engine = bp::Engine::current();
    if (auto* fade = FadeManager::Find()) {
        fade->FadeStart(sceneName);
    } else {
        engine.scenes().loadAsync(sceneName);
    }
}
