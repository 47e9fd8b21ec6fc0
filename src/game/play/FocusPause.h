#pragma once
// A running performance pauses, with its pause pop-up, when the game loses
// the focus or goes to the background, and stays paused on return until
// the player resumes it. A performance that begins while the game is away
// pauses at once.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

class AwayMusic;
class PlayManager;

class FocusPause : public bp::Behaviour {
public:
    bp::Ref<PlayManager> play;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // Before the frame's behaviours run, so the performance never sees its
    // music stopped while it runs.
    void PauseIfAway();

    bp::Ref<AwayMusic> music_;
    bp::Input::ListenerId listener_ = -1;
};
