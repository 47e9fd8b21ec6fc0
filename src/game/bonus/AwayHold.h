#pragma once
// The bonus stage waits while the game is out of sight (focus lost,
// minimised, in the background): game time stands still, so the flying
// pieces, the waves and the stage's end wait for the player, and everything
// runs on when the game is back in front.
#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"

class AwayHold : public bp::Behaviour {
public:
    void onCreate() override;
    void onDestroy() override;

private:
    void Hold(bool away);

    bp::Input::ListenerId listener_ = -1;
    bool holding_ = false;
    float heldScale_ = 1;
};
