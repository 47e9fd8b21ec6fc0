/*
 * Sets up the tutorial's song, outfit and difficulty in CommonManager, which the play scene reads
 * when it loads its chart, so they are written before the scene change.
 */
#include "game/play/TutorialButton.h"

#include "game/play/SceneChange.h"
#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "game/state/RequiredReference.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

void TutorialButton::onStart() {
    cm = CommonManager::Instance();
    if (RequiredReference::Check(static_cast<bool>(cm), "TutorialButton", "cm")) cm->tutorial = false;
}

void TutorialButton::Tutorial() {
    cm->tutorial = true;
    cm->MusicNum = MusicNum::MusicNumber::Shooting_Star;
    cm->ClothNum = 0;
    cm->MusicDifficulty = MusicNum::MusicNumber::easy;
    SceneChange::FadeStart(SceneNames::Playgame);
}

void TutorialButton::FirstTutorial() {
    auto& store = bp::Engine::current().settings();
    if (store.getInt(Common::SystemConst::Init) == 1) {
        // Moving the stored value from 1 to 2 makes this branch run once; later presses find 2 and
        // go home.
        SaveEvent::Run("the start of the first tutorial", [&] { store.setInt(Common::SystemConst::Init, 2); });
        Tutorial();
    } else {
        SceneChange::FadeStart(SceneNames::Home);
    }
}
