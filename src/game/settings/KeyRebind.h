#pragma once
// A play key row of the settings panel: pressed, it waits for the next key,
// which becomes the button's key when it can be taken; Escape gives up.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

class KeyRebind : public bp::Behaviour {
public:
    bool obstacleButton = false;
    bp::Ref<bp::Text> keyText;
    bool waiting = false;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    // Bound to the row's button.
    void Listen();

private:
    void Take(bp::Key key);
    void Show();

    bp::Input::ListenerId listener_ = -1;
};
