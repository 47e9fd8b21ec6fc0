#include "game/play/PlayKeys.h"

#include "game/play/PlayManager.h"

PlayKeys::Button PlayKeys::ButtonOf(const bp::InputEvent& event) {
    if (event.kind != bp::InputEvent::Kind::KeyDown || event.repeat) return Button::None;
    switch (event.key) {
        case bp::Key::F:
        case bp::Key::Left: return Button::Note;
        case bp::Key::J:
        case bp::Key::Right: return Button::Ojama;
        case bp::Key::Escape: return Button::Pause;
        default: return Button::None;
    }
}

void PlayKeys::onCreate() {
    bp::Ref<PlayKeys> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        PlayManager* manager = self ? self->play.get() : nullptr;
        if (!manager || !manager->isPlaying || !self->isRunning()) return;
        switch (ButtonOf(event)) {
            case Button::Note: if (manager->enabled()) manager->NoteClickButton(); break;
            case Button::Ojama: if (manager->enabled()) manager->OjamaClickButton(); break;
            case Button::Pause: manager->enabled() ? manager->PausePlay() : manager->StartPlay(); break;
            case Button::None: break;
        }
    });
}

void PlayKeys::onDestroy() { bp::Input::removeListener(listener_); }
