#pragma once
// Registers every authored scene and resource template of the game.
namespace bp {
class SceneManager;
}

namespace layouts {

void RegisterScenes(bp::SceneManager& scenes);

}  // namespace layouts
