#include "game/scenes/Title.h"

#include "game/audio/SoundManager.h"
#include "game/state/SoundFileConst.h"

void Title::onStart() {
    sm = SoundManager::Instance();
    if (!sm) return;
    sm->StartSe(Sound::SoundFileConst::Title);
    sm->StartBgm(bgm);
}
