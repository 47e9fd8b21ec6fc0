#include "game/scenes/LoadSceneScript.h"

#include "game/scenes/FadeManager.h"
#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace {

FadeManager* FindFadeManager() {
    bp::Object* object = bp::Engine::current().find("FadeManager");
    return object ? object->get<FadeManager>() : nullptr;
}

CommonManager* FindCommonManager() {
    return CommonManager::Instance();
}

}  // namespace

void LoadSceneScript::onStart() {
    if (object().name == "start") setEnabled(true);
}

void LoadSceneScript::LoadScene() {
    if (auto* fade = FindFadeManager()) fade->FadeStart(sceneName);
}

void LoadSceneScript::SetBeforeScene() {
    if (auto* common = FindCommonManager()) common->BeforeSceneName = bp::Engine::current().scenes().active().name();
}

void LoadSceneScript::LoadBeforeScene() {
    bp::Log::info("load:" + sceneName);
    auto* common = FindCommonManager();
    auto* fade = FindFadeManager();
    if (common && fade) fade->FadeStart(common->BeforeSceneName);
}

void LoadSceneScript::setEnabled(bool enabled) {
    if (auto* button = object().get<bp::Button>()) button->bp::Behaviour::setEnabled(enabled);
}
