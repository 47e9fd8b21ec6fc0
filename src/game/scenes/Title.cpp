/*
 * Plays the title sound effect, then starts the music; does neither when the SoundManager check
 * fails.
 */
#include "game/scenes/Title.h"

#include "game/audio/SoundManager.h"
#include "game/state/RequiredReference.h"
#include "game/state/SoundFileConst.h"

void Title::onStart() {
    sm = SoundManager::Instance();
    if (!RequiredReference::Check(static_cast<bool>(sm), "Title", "SoundManager")) return;
    sm->StartSe(Sound::SoundFileConst::Title);
    sm->StartBgm(bgm);
}
