#pragma once
// The keys of the two play buttons: F and J unless the player has rebound
// them, stored by their SDL key names under "KeyNote" and "KeyObstacle"
// (absent until changed). The left and right arrows always work as well;
// Escape and F11 are kept for pausing and fullscreen.
#include <string_view>

#include "platform/input/Key.h"

struct PlayKeyBinding {
    static constexpr std::string_view KeyNote = "KeyNote";
    static constexpr std::string_view KeyObstacle = "KeyObstacle";

    bp::Key note = bp::Key::F;
    bp::Key obstacle = bp::Key::J;

    static PlayKeyBinding Stored();
    // Binds one of the two buttons and stores it; false (and nothing stored)
    // for a key that cannot be taken or is the other button's.
    bool Rebind(bool obstacleButton, bp::Key key);

    static bool CanTake(bp::Key key);
    // SDL's name of a key ("F", "Space", "Left"), and the key of a name.
    static std::string_view KeyName(bp::Key key);
    static bp::Key KeyNamed(std::string_view name);
};
