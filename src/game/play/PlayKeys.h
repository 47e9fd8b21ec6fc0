#pragma once
// The play screen's keys: F or Left taps the note button, J or Right the
// obstacle button, Escape pauses and resumes. Each tap is handled while its
// input event is delivered, so it is judged at the event's own time.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

class PlayManager;

class PlayKeys : public bp::Behaviour {
public:
    bp::Ref<PlayManager> play;

    enum class Button { None, Note, Ojama, Pause };
    static Button ButtonOf(const bp::InputEvent& event);

    void onCreate() override;
    void onDestroy() override;

private:
    bp::Input::ListenerId listener_ = -1;
};
