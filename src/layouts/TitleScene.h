#pragma once
namespace bp {
class SceneManager;
}

namespace layouts {
// The title screen: its picture, which carries the game's name, and the
// start control, which leads to the first tutorial or home.
void RegisterTitleScene(bp::SceneManager& scenes);
}  // namespace layouts
