/*
 * Switches scenes by name, looking up the FadeManager on each call and loading directly without
 * one; ToSongList first sets CommonManager's musicFlag, and if that object is missing it logs an
 * error but still goes Home.
 */
#include "game/play/SceneChange.h"

#include "game/scenes/FadeManager.h"
#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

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
    bp::Object* common = bp::Engine::current().find("CommonManager");
    if (auto* cm = common ? common->get<CommonManager>() : nullptr) cm->musicFlag = true;
    else bp::Log::error("CommonManager is nothing");
    FadeStart(SceneNames::Home);
}
