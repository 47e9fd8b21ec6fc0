#pragma once
// Starts the tutorial performance: from a tutorial button, or by itself the
// first time the control that otherwise leads home is pressed.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CommonManager;

class TutorialButton : public bp::Behaviour {
public:
    bp::Ref<CommonManager> cm;

    void onStart() override;
    void Tutorial();
    void FirstTutorial();
};
