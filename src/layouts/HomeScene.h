#pragma once
namespace bp {
class SceneManager;
}

namespace layouts {
// The home screen: the home frame with the outfit and house shops, the song
// list, the home music button and the ways to the tutorial, the comics, the
// ranking and the settings.
void RegisterHomeScene(bp::SceneManager& scenes);
}  // namespace layouts
