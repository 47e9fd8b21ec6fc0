/*
 * Finds CommonManager in onStart so that SelectMusic can set its musicFlag; when it was not found,
 * SelectMusic changes nothing.
 */
#include "game/songs/SelectMusicScript.h"

#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void SelectMusicScript::onStart() {
    commonManager = bp::Engine::current().find("CommonManager");
    CM = commonManager ? commonManager->get<::CommonManager>() : nullptr;
    if (!CM) bp::Log::error("CommonManager is nothing");
}

void SelectMusicScript::SelectMusic() {
    if (CM) CM->musicFlag = true;
}
