/*
 * Registers an input listener on creation and removes it on destruction. Listen arms it, Take ends
 * the wait, and Show rereads the stored binding, so the label is right after Escape as well.
 */
#include "game/settings/KeyRebind.h"

#include <string>

#include "game/settings/PlayKeyBinding.h"
#include "game/state/RequiredReference.h"

void KeyRebind::onCreate() {
    bp::Ref<KeyRebind> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        // Repeats are skipped, so a key already held down when the wait begins is not taken.
        if (self && self->waiting && self->isRunning() && event.kind == bp::InputEvent::Kind::KeyDown && !event.repeat)
            self->Take(event.key);
    });
}

void KeyRebind::onDestroy() { bp::Input::removeListener(listener_); }

void KeyRebind::onStart() {
    RequiredReference::Check(static_cast<bool>(keyText), "KeyRebind", "keyText");
    Show();
}

void KeyRebind::Listen() {
    waiting = true;
    if (keyText) keyText->setText("…");
}

void KeyRebind::Take(bp::Key key) {
    if (key != bp::Key::Escape) {
        PlayKeyBinding keys = PlayKeyBinding::Stored();
        // A refused key leaves waiting set and the label at "…".
        if (!keys.Rebind(obstacleButton, key)) return;  // keeps waiting for a key it can take
    }
    waiting = false;
    Show();
}

void KeyRebind::Show() {
    if (!keyText) return;
    const PlayKeyBinding keys = PlayKeyBinding::Stored();
    const auto name = PlayKeyBinding::KeyName(obstacleButton ? keys.obstacle : keys.note);
    keyText->setText(std::string(name) + (obstacleButton ? " / →" : " / ←"));
}
