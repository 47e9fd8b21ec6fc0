#pragma once
// Opens and closes one popup panel over its screen's dim screen, and opens
// the ranking dialog.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bp {
class Animator;
}
class Popup;

class PopUpButton : public bp::Behaviour {
public:
    bp::Ref<bp::Object> popupPnel;
    bp::Ref<Popup> popup;
    bp::Ref<bp::Animator> popanimation;

    void onStart() override;

    // Closes the panel when it is shown, opens it otherwise.
    void PopUpActive();
    void ShowDialogRanking();
};
