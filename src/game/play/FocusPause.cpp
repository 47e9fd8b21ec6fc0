/*
 * Pauses a running performance from two sides: the input listener acts when the focus is lost, and
 * the update check catches a performance that becomes pausable while the focus is already away.
 * Both end in PauseIfAway, which can be called again and again because CanPause is false once the
 * performance has paused.
 */
#include "game/play/FocusPause.h"

#include "game/audio/AwayMusic.h"
#include "game/audio/SoundManager.h"
#include "game/play/PlayManager.h"
#include "game/state/RequiredReference.h"
#include "platform/core/Log.h"

void FocusPause::onCreate() {
    bp::Ref<FocusPause> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        if (!self || !self->isRunning()) return;
        if (event.kind == bp::InputEvent::Kind::FocusLost) self->PauseIfAway();
        if (event.kind == bp::InputEvent::Kind::FocusGained)
            bp::Log::info("the game is back in sight: the performance waits for the player");
    });
}

void FocusPause::onStart() {
    RequiredReference::Check(static_cast<bool>(play), "FocusPause", "play");
    auto* sound = SoundManager::Instance();
    music_ = sound ? sound->object().get<AwayMusic>() : nullptr;
    RequiredReference::Check(static_cast<bool>(music_), "FocusPause", "SoundManager's AwayMusic");
}

void FocusPause::onUpdate() { PauseIfAway(); }

void FocusPause::onDestroy() { bp::Input::removeListener(listener_); }

void FocusPause::PauseIfAway() {
    // CanPause also holds during the resume count-down, so losing the focus then stops the count.
    if (bp::Input::appFocused() || !play || !play->CanPause()) return;
    bp::Log::info("the game is out of sight: the performance pauses");
    play->PausePlay();
    if (music_) music_->KeepStopped();
}
