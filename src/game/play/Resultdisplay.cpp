/*
 * Hides the result panel at the start, then shows and fades it in a little with each call to
 * ResultDisplay, which therefore has to be called every frame.
 */
#include "game/play/Resultdisplay.h"

#include "game/audio/SoundManager.h"
#include "game/state/RequiredReference.h"
#include "platform/core/Time.h"

void Resultdisplay::onStart() {
    SM = SoundManager::Instance();
    RequiredReference::Check(static_cast<bool>(BG), "Resultdisplay", "BG");
    RequiredReference::Check(static_cast<bool>(GameClear), "Resultdisplay", "GameClear");
    RequiredReference::Check(static_cast<bool>(gameClear), "Resultdisplay", "gameClear");
    if (BG) BG->object().setActive(false);
    if (GameClear) GameClear->setActive(false);
}

void Resultdisplay::ResultDisplay() {
    if (BG) BG->object().setActive(true);
    if (GameClear) GameClear->setActive(true);
    // Starting from alpha 0, the fade takes about 0.75 seconds; without a layer the animation
    // starts at once.
    if (BG && BG->color.a < 0.75f) BG->color.a += bp::Time::deltaTime();
    else if (gameClear) gameClear->SetBool("display", true);
}
