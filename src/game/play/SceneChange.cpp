#include "game/play/SceneChange.h"

#include "game/scenes/FadeManager.h"
#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"

void SceneChange::FadeStart(const std::string& sceneName) {
    auto& engine = bp::Engine::current();
    bp::Object* fade = engine.find("FadeManager");
    if (fade && fade->get<FadeManager>()) {
        fade->get<FadeManager>()->FadeStart(sceneName);
    } else {
        engine.scenes().loadAsync(sceneName);
    }
}

void SceneChange::ToSongList() {
    if (auto* cm = CommonManager::Instance()) cm->musicFlag = true;
    FadeStart(SceneNames::Home);
}
