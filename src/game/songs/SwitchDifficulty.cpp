/*
 * Passes a tap, with the tab's own button and Difficulty, to MusicManager's ChangeDifficuluty,
 * which then recolours that button.
 */
#include "game/songs/SwitchDifficulty.h"

#include "game/songs/MusicManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void SwitchDifficulty::onStart() {
    if (!MusicManager || !btn) bp::Log::error("SwitchDifficulty: MusicManager or btn is nothing");
}

void SwitchDifficulty::OnClick() {
    if (MusicManager && btn) MusicManager->ChangeDifficuluty(*btn, Difficulty);
}
