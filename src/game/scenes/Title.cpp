#include "game/scenes/Title.h"

#include "game/audio/SoundManager.h"

void Title::onStart() {
    sm = SoundManager::Instance();
    if (!sm) return;
    sm->StartSe("title");
    sm->StartBgm(bgm);
}
