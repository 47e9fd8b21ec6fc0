#pragma once
// The home frame and the two shops of the home screen, built under the
// screen canvas: the backdrop of the chosen house with its name plate, the
// girl and the money; the outfit view with its eleven tiles and the house
// view with its ten; the buy popup; and the panel fader of the view changes.
// The popup and the fader lie on canvases of their own above the screen.
class HomeViewManager;
namespace bp {
class Object;
}

namespace layouts {

// Returns the views' manager; its music view is left for the caller to set.
HomeViewManager& BuildHomeViews(bp::Object& canvas);

}  // namespace layouts
