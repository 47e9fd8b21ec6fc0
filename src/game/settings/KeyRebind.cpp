/*
 * One input listener, added on creation and removed on destruction, hands a key press to Take only
 * after Listen has set waiting. Take rebinds through PlayKeyBinding or raises the notice, and Show
 * then redraws the row from the stored keys.
 */
#include "game/settings/KeyRebind.h"

#include <string>

#include "game/settings/LanguageManager.h"
#include "game/settings/PlayKeyBinding.h"
#include "game/state/RequiredReference.h"

void KeyRebind::onCreate() {
    bp::Ref<KeyRebind> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        // The captured reference is tested before use, and repeats are skipped so that a key held
        // down does not count as a new press.
        if (self && self->waiting && self->isRunning() && event.kind == bp::InputEvent::Kind::KeyDown && !event.repeat)
            self->Take(event.key);
    });
}

void KeyRebind::onDestroy() { bp::Input::removeListener(listener_); }

void KeyRebind::onStart() {
    RequiredReference::Check(static_cast<bool>(keyText), "KeyRebind", "keyText");
    RequiredReference::Check(static_cast<bool>(notice), "KeyRebind", "notice");
    notice->object().setActive(false);
    Show();
}

void KeyRebind::onDisable() {
    waiting = false;
    // Replaces the "…" that Listen may have left in the row.
    Show();
    notice->object().setActive(false);
}

void KeyRebind::Listen() {
    waiting = true;
    keyText->setText("…");
    notice->object().setActive(false);
}

void KeyRebind::Take(bp::Key key) {
    waiting = false;
    if (key != bp::Key::Escape) {
        PlayKeyBinding keys = PlayKeyBinding::Stored();
        // Tells the two refusals apart: with the default keys, J on the tap row gives
        // "keyTakenByDodge", while Left gives "keyCannotBeChosen".
        const bp::Key otherKey = obstacleButton ? keys.note : keys.obstacle;
        // The row goes back to its key, so it always shows the key that plays.
        if (!keys.Rebind(obstacleButton, key))
            Notify(key != otherKey ? "keyCannotBeChosen" : obstacleButton ? "keyTakenByTap" : "keyTakenByDodge");
    }
    Show();
}

void KeyRebind::Show() {
    const PlayKeyBinding keys = PlayKeyBinding::Stored();
    const auto name = PlayKeyBinding::KeyName(obstacleButton ? keys.obstacle : keys.note);
    keyText->setText(std::string(name) + (obstacleButton ? " / →" : " / ←"));
}

void KeyRebind::Notify(const char* caption) {
    notice->sprite = LanguageManager::Caption(caption);
    notice->object().setActive(true);
}
