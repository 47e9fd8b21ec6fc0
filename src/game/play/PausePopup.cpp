/*
 * Polls AwaitsResume on update and switches the pop-up only when its state differs.
 */
#include "game/play/PausePopup.h"

#include "game/play/PlayManager.h"

void PausePopup::onUpdate() {
    const bool paused = play && play->AwaitsResume();
    if (!popup || popup->activeSelf() == paused) return;
    if (paused && confirm) confirm->setActive(false);
    popup->setActive(paused);
}
