#pragma once
// A play key row of the settings panel: pressed, it waits for the next key,
// which becomes the button's key when it can be taken; Escape gives up. A
// key it cannot take leaves the row on its key and a notice says why.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class KeyRebind : public bp::Behaviour {
public:
    bool obstacleButton = false;
    bp::Ref<bp::Text> keyText;
    // A caption picture shared by the rows, hidden until a key is refused.
    bp::Ref<bp::Image> notice;
    bool waiting = false;

    void onCreate() override;
    void onStart() override;
    // Closing the panel gives the wait up.
    void onDisable() override;
    void onDestroy() override;

    // Bound to the row's button.
    void Listen();

private:
    void Take(bp::Key key);
    void Show();
    void Notify(const char* caption);

    bp::Input::ListenerId listener_ = -1;
};
