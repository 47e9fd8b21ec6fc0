#include "game/play/PausePopup.h"

#include "game/play/PauseManager.h"

void PausePopup::onUpdate() {
    const bool paused = pause && !pause->pauseBehavs.empty();
    if (!popup || popup->activeSelf() == paused) return;
    if (paused && confirm) confirm->setActive(false);
    popup->setActive(paused);
}
