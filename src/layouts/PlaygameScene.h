/*
 * Declares the call that registers the play screen's scene.
 */
#pragma once
namespace bp {
class SceneManager;
}

namespace layouts {
void RegisterPlaygameScene(bp::SceneManager& scenes);
}
