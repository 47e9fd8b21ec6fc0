#pragma once
// A popup of a screen: its own dim screen with the Popup that fades it, a
// sheet hidden until opened that pops in and out by an authored animator
// (clips "popup" and "popupdown", trigger "popup"), and the PopUpButton that
// opens and closes it.
#include "game/widgets/PopUpButton.h"
#include "layouts/LayoutData.h"
#include "platform/core/Object.h"

namespace layouts {

// The sheet bears the name; the dim screen and the sheet sit under name + "Popup",
// which fills the full-screen `canvas`; the sheet lies in its safe layout.
struct PopupPanel {
    PopUpButton& toggle;
    bp::Object& sheet;
};
PopupPanel AddPopupPanel(const char* name, bp::Object& canvas, const LayoutData& data, const Json& sheetBox,
                         std::shared_ptr<const bp::AnimatorController> animator);

// A close button on the sheet, with the popup-closing sound.
void AddCloseButton(PopupPanel popup, const LayoutData& data, const Json& box);

}  // namespace layouts
