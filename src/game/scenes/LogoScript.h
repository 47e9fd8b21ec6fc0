#pragma once
// The launch scene's logo: fixes the frame rate and the fade length for the
// whole run, shows the logo for `second` seconds and fades to the title.
// This platform shows no splash screen of its own, so the logo time counts
// from the first physics tick.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LogoScript : public bp::Behaviour {
public:
    int second = 0;
    int flag = 0;
    int count = 0;
    bp::Ref<bp::Object> fadeManager;

    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
};
