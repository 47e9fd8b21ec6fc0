#include "layouts/Scenes.h"

#include "layouts/LaunchScene.h"
#include "layouts/PlaygameScene.h"

namespace layouts {

void RegisterScenes(bp::SceneManager& scenes) {
    RegisterLaunchScene(scenes);
    RegisterPlaygameScene(scenes);
}

}  // namespace layouts
