/*
 * Toggles a panel according to whether it is active now, and creates the ranking dialog from a
 * resource template.
 */
#include "game/widgets/PopUpButton.h"

#include "game/online/RankingDialogPaths.h"
#include "game/widgets/Popup.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

void PopUpButton::onStart() {
    // Looked up once, so a panel assigned after the start does not bring its animator along.
    if (popupPnel) popanimation = popupPnel->get<bp::Animator>();
}

void PopUpButton::PopUpActive() {
    if (!popupPnel || !popup) return;
    if (popupPnel->activeSelf()) {
        if (popanimation) popanimation->SetTrigger("popup");
        // The panel is handed to the popup and not deactivated here.
        popup->PopupOff(*popupPnel);
    } else {
        // The panel is active before PopupOn runs.
        popupPnel->setActive(true);
        popup->PopupOn();
    }
}

void PopUpButton::ShowDialogRanking() {
    const std::string path(RankingDialogPaths::Dialog);
    const bp::Template dialog = bp::Template::resource(path);
    if (!dialog) {
        bp::Log::error("no template " + path);
        return;
    }
    dialog.instantiate();
}
