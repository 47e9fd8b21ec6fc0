#pragma once
// Registers every authored scene and resource template of the game.
namespace bp {
class SceneManager;
}

namespace layouts {

// Name of the first scene, which creates the objects that live for the whole run.
inline constexpr const char* kLaunchScene = "Launch";

void RegisterScenes(bp::SceneManager& scenes);

}  // namespace layouts
