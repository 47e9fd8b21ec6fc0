/*
 * Each enable starts a timed task that deactivates the object again.
 */
#include "game/bonus/ShowFor.h"

#include "platform/core/Object.h"

void ShowFor::onEnable() { startTask(HideLater()); }

bp::Task ShowFor::HideLater() {
    co_await bp::waitSeconds(seconds);
    object().setActive(false);
}
