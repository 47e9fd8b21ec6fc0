/*
 * Maps key events to play buttons and hands them to the performance while the event is being
 * delivered. ButtonOf keeps no state, so DirectPlay can use the same mapping to pick out the taps
 * it records.
 */
#include "game/play/PlayKeys.h"

#include "game/play/PlayManager.h"

PlayKeys::Button PlayKeys::ButtonOf(const bp::InputEvent& event, const PlayKeyBinding& keys) {
    // Auto-repeat is dropped, so a held key taps once.
    if (event.kind != bp::InputEvent::Kind::KeyDown || event.repeat) return Button::None;
    // The order settles clashes: a note key bound to Right gives Note, not Ojama.
    if (event.key == keys.note || event.key == bp::Key::Left) return Button::Note;
    if (event.key == keys.obstacle || event.key == bp::Key::Right) return Button::Ojama;
    if (event.key == bp::Key::Escape) return Button::Pause;
    return Button::None;
}

void PlayKeys::onCreate() {
    keys = PlayKeyBinding::Stored();
    bp::Ref<PlayKeys> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        PlayManager* manager = self ? self->play.get() : nullptr;
        // isPlaying stays true through a pause, so Escape still gets through to resume; the taps
        // test enabled() as well.
        if (!manager || !manager->isPlaying || !self->isRunning()) return;
        switch (ButtonOf(event, self->keys)) {
            case Button::Note:
                if (manager->enabled()) manager->NoteClickButton();
                break;
            case Button::Ojama:
                if (manager->enabled()) manager->OjamaClickButton();
                break;
            // During the count-down CanPause is true, so Escape stops the count.
            case Button::Pause: manager->CanPause() ? manager->PausePlay() : manager->ResumePlay(); break;
            case Button::None: break;
        }
    });
}

void PlayKeys::onDestroy() { bp::Input::removeListener(listener_); }
