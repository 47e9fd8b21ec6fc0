#pragma once
// The settings popup of a screen, by data/settings: the music and effect
// volume rows with their arrows, the language row, the tap-timing
// calibration, the two play keys and a close button. Its sheet
// carries the panel "SettingPanel"; the returned PopUpButton opens and closes
// it, for the screen's settings button.
#include "game/widgets/PopUpButton.h"
#include "platform/core/Object.h"

namespace layouts {

PopUpButton& BuildSettingsPanel(bp::Object& canvas);

}  // namespace layouts
