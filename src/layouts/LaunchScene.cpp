#include "layouts/LaunchScene.h"

#include "game/state/CommonManager.h"
#include "game/state/OffScreen.h"
#include "layouts/Scenes.h"
#include "platform/core/Engine.h"

namespace layouts {

void RegisterLaunchScene(bp::SceneManager& scenes) {
    scenes.registerScene(kLaunchScene, {{}, [](bp::Scene&) {
        bp::Object::create("CommonManager").add<CommonManager>();
        bp::Object::create("OffScreen").add<OffScreen>();
    }});
}

}  // namespace layouts
