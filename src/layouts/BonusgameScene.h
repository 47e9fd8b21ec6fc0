#pragma once
namespace bp {
class SceneManager;
}

namespace layouts {
// The bonus coin stage after a cleared song.
void RegisterBonusgameScene(bp::SceneManager& scenes);
}  // namespace layouts
