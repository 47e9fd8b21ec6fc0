#include "game/play/Changebtn.h"

#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"

void Changebtn::onStart() {
    if (bp::Object* common = bp::Engine::current().find("CommonManager")) CM = common->get<CommonManager>();
    const int outfit = CM ? CM->ClothNum : 0;
    if (outfit < 0 || 2 * outfit + 1 >= static_cast<int>(btn.size())) return;
    if (ojamaBtn) ojamaBtn->sprite = btn[2 * outfit];
    ojamaBtnState = {nullptr, btn[2 * outfit + 1], nullptr, nullptr};
}
