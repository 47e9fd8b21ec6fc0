#pragma once
// Resuming a paused performance: "3", "2", "1" over the still play field,
// one step each, and then the song goes on where it stopped. Pausing again
// during the count stops it.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/ui/Text.h"

class ResumeCountdown : public bp::Behaviour {
public:
    static constexpr int From = 3;
    // Shown while the count runs, with the digit on it.
    bp::Ref<bp::Object> sign;
    bp::Ref<bp::Text> digit;
    float stepSeconds = 1;

    void onStart() override;

    // Counts down from From, then runs `done`.
    void Begin(std::function<void()> done);
    void Stop();
    bool Counting() const { return count_.running(); }

private:
    bp::Task Count(std::function<void()> done);

    bp::TaskHandle count_;
};
