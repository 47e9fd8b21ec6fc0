/*
 * Builds a pop-up from a full-screen dim layer and a sheet, and wires the toggle that opens and
 * closes it. The root, with its Popup and PopUpButton, stays active while the sheet starts hidden.
 * AddCloseButton takes the returned PopupPanel, puts its button on the sheet and calls the same
 * toggle.
 */
#include "layouts/PopupPanel.h"

#include <string>

#include "game/audio/ButtonSE.h"
#include "game/widgets/Popup.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/SceneData.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"

namespace layouts {

PopupPanel AddPopupPanel(const char* name, bp::Object& canvas, const LayoutData& data, const Json& sheetBox,
                         std::shared_ptr<const bp::AnimatorController> animator) {
    bp::Object& root = bp::Object::create(std::string(name) + "Popup", &canvas);
    root.add<bp::RectTransform>().stretch();
    bp::Image& dim = StretchedImage("Dim", root, data.sprite({"ui", "dim"}));
    // Starts invisible and lets touches through, so a closed pop-up does not block the screen
    // beneath it.
    dim.color = bp::Color::white().withAlpha(0);
    dim.raycastTarget = false;
    auto& popup = root.add<Popup>();
    popup.Panel = dim.object().ref();
    popup.panel = &dim;

    bp::Image& sheetImage = AddImage(name, SafeLayout(root), sheetBox, data.sprite({"ui", "panels", "popup"}));
    sheetImage.preserveAspect = false;
    // AddImage lets touches through; the sheet has to catch them, or taps on it would reach what
    // lies behind.
    sheetImage.raycastTarget = true;
    bp::Object& sheet = sheetImage.object();
    auto& popIn = sheet.add<bp::Animator>();
    popIn.setController(std::move(animator));
    sheet.setActive(false);

    auto& toggle = root.add<PopUpButton>();
    toggle.popupPnel = sheet.ref();
    toggle.popup = &popup;
    return {toggle, sheet};
}

void AddCloseButton(PopupPanel popup, const LayoutData& data, const Json& box) {
    bp::Button& close = AddButton("Close", popup.sheet, box, data.sprite({"ui", "icons", "close"}), nullptr);
    auto& sound = close.object().add<ButtonSE>();
    sound.popupDown = true;
    close.onClick.add([toggle = bp::Ref<PopUpButton>(&popup.toggle), sound = bp::Ref<ButtonSE>(&sound)] {
        if (sound) sound->StringSE();
        if (toggle) toggle->PopUpActive();
    });
}

}  // namespace layouts
