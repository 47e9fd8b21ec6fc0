#include "game/audio/AwayMusic.h"

#include "game/state/RequiredReference.h"

void AwayMusic::onCreate() {
    bp::Ref<AwayMusic> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        if (!self || !self->isRunning()) return;
        if (event.kind == bp::InputEvent::Kind::FocusLost) self->Away();
        if (event.kind == bp::InputEvent::Kind::FocusGained) self->Back();
    });
}

void AwayMusic::onStart() { RequiredReference::Check(static_cast<bool>(music), "AwayMusic", "music"); }

void AwayMusic::onDestroy() { bp::Input::removeListener(listener_); }

void AwayMusic::Away() {
    if (!music || !music->isPlaying()) return;
    music->stop();
    stoppedWhileAway_ = true;
}

void AwayMusic::Back() {
    if (!stoppedWhileAway_) return;
    stoppedWhileAway_ = false;
    if (music) music->play();
}
