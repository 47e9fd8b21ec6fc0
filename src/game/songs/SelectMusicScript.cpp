/*
 * Finds the shared CommonManager at start and sets its musicFlag when the control is used.
 */
#include "game/songs/SelectMusicScript.h"

#include "game/state/CommonManager.h"

void SelectMusicScript::onStart() {
    CM = ::CommonManager::Instance();
    commonManager = CM ? &CM->object() : nullptr;
}

void SelectMusicScript::SelectMusic() {
    if (CM) CM->musicFlag = true;
}
