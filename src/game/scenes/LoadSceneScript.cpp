/*
 * Passes button presses on to FadeManager and keeps the scene to return to in CommonManager, where
 * it outlasts this object. SetBeforeScene must run while the scene to return to is still active,
 * since LoadBeforeScene fades to whatever name was recorded last.
 */
#include "game/scenes/LoadSceneScript.h"

#include "game/scenes/FadeManager.h"
#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

void LoadSceneScript::onStart() {
    if (object().name == "start") setEnabled(true);
}

void LoadSceneScript::LoadScene() {
    if (auto* fade = FadeManager::Instance()) fade->FadeStart(sceneName);
}

void LoadSceneScript::SetBeforeScene() {
    if (auto* common = CommonManager::Instance())
        common->BeforeSceneName = bp::Engine::current().scenes().active().name();
}

void LoadSceneScript::LoadBeforeScene() {
    bp::Log::info("load:" + sceneName);
    auto* common = CommonManager::Instance();
    auto* fade = FadeManager::Instance();
    if (common && fade) fade->FadeStart(common->BeforeSceneName);
}

void LoadSceneScript::setEnabled(bool enabled) {
    // The qualified name calls the base class version directly, whatever Button itself declares.
    if (auto* button = object().get<bp::Button>()) button->bp::Behaviour::setEnabled(enabled);
}
