#include "game/play/SceneChange.h"

#include "platform/core/Engine.h"

void SceneChange::FadeStart(const std::string& sceneName) { bp::Engine::current().scenes().loadAsync(sceneName); }
