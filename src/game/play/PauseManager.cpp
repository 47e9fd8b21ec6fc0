/*
 * Remembers which behaviours were enabled when Pause switched them off, so that Resume leaves
 * alone those that were already off.
 */
#include "game/play/PauseManager.h"

#include "platform/core/Object.h"

void PauseManager::Pause() {
    // Already paused: the remembered list must stay as it is.
    if (!pauseBehavs.empty()) return;
    for (bp::Behaviour* b : object().getInChildren<bp::Behaviour>())
        if (b->enabled()) pauseBehavs.emplace_back(b);
    for (auto& b : pauseBehavs)
        if (b) b->setEnabled(false);
}

void PauseManager::Resume() {
    if (pauseBehavs.empty()) return;
    for (auto& b : pauseBehavs)
        if (b) b->setEnabled(true);
    pauseBehavs.clear();
}
