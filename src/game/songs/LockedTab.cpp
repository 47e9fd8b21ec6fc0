/*
 * Each update derives the lock from the button's interactable state and calls setActive only when
 * the mark differs from it.
 */
#include "game/songs/LockedTab.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

void LockedTab::onStart() {
    if (!btn || !lockMark) bp::Log::error("LockedTab: btn or lockMark is nothing");
}

void LockedTab::onUpdate() {
    if (!btn || !lockMark) return;
    const bool locked = !btn->interactable();
    if (lockMark->activeSelf() != locked) lockMark->setActive(locked);
}
