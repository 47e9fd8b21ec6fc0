#pragma once
// The song list view of the home screen: the songs in a scrolling list, the
// difficulty tabs, the jacket with its cover popup, the decision button and
// the way back to the outfit view.
class HomeViewManager;
namespace bp {
class Object;
}

namespace layouts {

// Builds the view, hidden, under the canvas, with its song list reader and
// song clips; the home music must already be built. Returns the view.
bp::Object& BuildMusicView(bp::Object& canvas, HomeViewManager& views);

}  // namespace layouts
