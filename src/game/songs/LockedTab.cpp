/*
 * Copies the tab button's interactable state onto the lock mark on each update and counts down the
 * time a requested hint stays up.
 */
#include "game/songs/LockedTab.h"

#include "game/state/RequiredReference.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

void LockedTab::onStart() {
    if (!btn || !lockMark) bp::Log::error("LockedTab: btn or lockMark is nothing");
    RequiredReference::Check(bool(hint), "LockedTab", "hint");
}

void LockedTab::onUpdate() {
    if (!btn || !lockMark) return;
    const bool locked = !btn->interactable();
    if (lockMark->activeSelf() != locked) lockMark->setActive(locked);
    // Zero or less means no countdown of this tab is running, so a hint put up by another tab is
    // left alone.
    if (hintLeft_ <= 0) return;
    hintLeft_ -= bp::Time::deltaTime();
    if (hintLeft_ <= 0 && hint) hint->setActive(false);
}

void LockedTab::ShowHint() {
    hint->setActive(true);
    // Another call during the countdown starts the full time again.
    hintLeft_ = hintSeconds;
}
