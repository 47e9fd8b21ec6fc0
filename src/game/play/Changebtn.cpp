/*
 * Gives the button the two sprites of the worn outfit, taking outfit 0 when there is no
 * CommonManager.
 */
#include "game/play/Changebtn.h"

#include "game/state/CommonManager.h"
#include "game/state/RequiredReference.h"
#include "platform/ui/Image.h"

void Changebtn::onStart() {
    if (!RequiredReference::Check(static_cast<bool>(ojamaBtn), "Changebtn", "ojamaBtn")) return;
    CM = CommonManager::Instance();
    const int outfit = CM ? CM->ClothNum : 0;
    // The sprites lie in pairs: outfit 2 uses entry 4 as its picture and 5 as pressed, so a list
    // under six entries leaves the button unchanged.
    if (outfit < 0 || 2 * outfit + 1 >= static_cast<int>(btn.size())) return;
    ojamaBtnState = {nullptr, btn[2 * outfit + 1], nullptr, nullptr};
    if (auto* image = dynamic_cast<bp::Image*>(ojamaBtn->targetGraphic ? ojamaBtn->targetGraphic.get()
                                                                       : ojamaBtn->object().get<bp::Image>()))
        image->sprite = btn[2 * outfit];
    ojamaBtn->transition = bp::Selectable::Transition::SpriteSwap;
    ojamaBtn->spriteState = ojamaBtnState;
}
