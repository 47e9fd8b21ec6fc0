#pragma once
// The start animation of a performance: "ready" during the lead-in, then
// "go" as the music starts, then nothing.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

class StartCue : public bp::Behaviour {
public:
    bp::Ref<bp::Object> ready;
    bp::Ref<bp::Object> go;
    float readySeconds = 3;
    float goSeconds = 1;

    void onEnable() override;

private:
    bp::Task Run();
};
