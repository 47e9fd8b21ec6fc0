#include "game/play/Tutorial.h"

#include "game/audio/SoundManager.h"
#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"

void Tutorial::onCreate() {
    cm = CommonManager::Instance();
    sm = SoundManager::Instance();
    if (sm) sm->StopBgmSuddenly();
    if (JacketImage) JacketImage->sprite = defaultJacketSprite;
    if (cm && cm->tutorial) {
        if (playmanager) playmanager->setActive(false);
        return;
    }
    if (cm) cm->PlayCount();
    object().setActive(false);
    if (playmanager) playmanager->setActive(true);
}

void Tutorial::tutorial() {
    if (playmanager) playmanager->setActive(true);
    object().setActive(false);
}
