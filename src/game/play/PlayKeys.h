#pragma once
// The play screen's keys: the note key (F unless rebound) or Left taps the
// note button, the obstacle key (J unless rebound) or Right the obstacle
// button, Escape pauses and resumes. Each tap is handled while its
// input event is delivered, so it is judged at the event's own time.
#include "game/settings/PlayKeyBinding.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

class PlayManager;

class PlayKeys : public bp::Behaviour {
public:
    bp::Ref<PlayManager> play;
    // Read from the store when the screen is made.
    PlayKeyBinding keys;

    enum class Button { None, Note, Ojama, Pause };
    static Button ButtonOf(const bp::InputEvent& event, const PlayKeyBinding& keys);

    void onCreate() override;
    void onDestroy() override;

private:
    bp::Input::ListenerId listener_ = -1;
};
