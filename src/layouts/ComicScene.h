#pragma once
namespace bp {
class SceneManager;
}

namespace layouts {
// The comic screen: a button per month that opens its comic in a popup with
// the four panels in a vertical scroll view, a voice button beside each,
// paging to the next and previous month, and the way back home.
void RegisterComicScene(bp::SceneManager& scenes);
}  // namespace layouts
