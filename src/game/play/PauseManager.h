#pragma once
// The pause root: switches off the running behaviours below it and back on.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class PauseManager : public bp::Behaviour {
public:
    std::vector<bp::Ref<bp::Behaviour>> pauseBehavs;  // empty while not paused

    void Pause();
    void Resume();
};
