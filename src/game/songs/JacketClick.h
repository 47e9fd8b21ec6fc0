#pragma once
// The tappable cover of the song list: opens and closes the cover popup.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class PopUpButton;

class JacketClick : public bp::Behaviour {
public:
    bp::Ref<::PopUpButton> PopUpButton;

    // Takes the popup button of the object "MusicManager".
    void onStart() override;

    void OnClick();
};
