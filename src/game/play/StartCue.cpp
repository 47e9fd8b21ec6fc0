/*
 * Each enabling starts a task that shows two optional objects in turn, then deactivates the cue's
 * own object.
 */
#include "game/play/StartCue.h"

void StartCue::onEnable() { startTask(Run()); }

bp::Task StartCue::Run() {
    if (go) go->setActive(false);
    if (ready) ready->setActive(true);
    co_await bp::waitSeconds(readySeconds);
    if (ready) ready->setActive(false);
    if (go) go->setActive(true);
    co_await bp::waitSeconds(goSeconds);
    object().setActive(false);
}
