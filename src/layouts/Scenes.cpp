#include "layouts/Scenes.h"

#include "layouts/LaunchScene.h"

namespace layouts {

void RegisterScenes(bp::SceneManager& scenes) {
    RegisterLaunchScene(scenes);
}

}  // namespace layouts
