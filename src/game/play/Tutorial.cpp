/*
 * Decides, as the scene is created, whether the performance starts at once or waits behind the
 * tutorial panel. The `tutorial` flag in CommonManager makes that choice, and the performance is
 * held back by keeping its object inactive.
 */
#include "game/play/Tutorial.h"

#include "game/audio/SoundManager.h"
#include "game/play/SceneChange.h"
#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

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

// Runs only while the panel is shown.
void Tutorial::onUpdate() {
    if (bp::Input::keyPressed(bp::Key::Escape)) BackHome();
}

void Tutorial::BackHome() {
    // Cleared before leaving, or the next ordinary performance would open the panel again.
    if (cm) cm->tutorial = false;
    bp::Log::info(std::string("load:") + SceneNames::Home);
    SceneChange::FadeStart(SceneNames::Home);
}
