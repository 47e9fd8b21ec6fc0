/*
 * Stops the music when the focus is lost and starts it again when the focus returns. away_ makes
 * Play wait, and stoppedWhileAway_ records that Back has something to start.
 */
#include "game/audio/AwayMusic.h"

#include "game/audio/SoundManager.h"
#include "game/state/RequiredReference.h"

void AwayMusic::onCreate() {
    bp::Ref<AwayMusic> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        if (!self || !self->isRunning()) return;
        if (event.kind == bp::InputEvent::Kind::FocusLost) self->Away();
        if (event.kind == bp::InputEvent::Kind::FocusGained) self->Back();
    });
}

void AwayMusic::onStart() { RequiredReference::Check(music && sound, "AwayMusic", "music, sound"); }

void AwayMusic::onDestroy() { bp::Input::removeListener(listener_); }

void AwayMusic::Play() {
    if (away_) stoppedWhileAway_ = true;
    else if (music) music->play();
}

void AwayMusic::Away() {
    away_ = true;
    // A second loss of focus finds the music silent and returns here, so the mark set by the first
    // one survives.
    if (!music || !music->isPlaying()) return;
    music->stop();
    stoppedWhileAway_ = !(sound && sound->bgmOff);
}

void AwayMusic::Back() {
    away_ = false;
    if (!stoppedWhileAway_) return;
    stoppedWhileAway_ = false;
    if (music) music->play();
}
