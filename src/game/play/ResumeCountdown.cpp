/*
 * Runs the count as a task that shows a digit, waits a step and finally calls `done`. Stopping it
 * drops `done` uncalled.
 */
#include "game/play/ResumeCountdown.h"

#include <string>

#include "game/state/RequiredReference.h"
#include "platform/core/Log.h"

void ResumeCountdown::onStart() {
    RequiredReference::Check(static_cast<bool>(sign), "ResumeCountdown", "sign");
    RequiredReference::Check(static_cast<bool>(digit), "ResumeCountdown", "digit");
}

void ResumeCountdown::Begin(std::function<void()> done) {
    // Ends a count still running, so two never share the sign or both call `done`.
    Stop();
    count_ = startTask(Count(std::move(done)));
}

void ResumeCountdown::Stop() {
    if (!Counting()) return;
    count_.stop();
    // A stopped task never reaches its own line that hides the sign.
    if (sign) sign->setActive(false);
    bp::Log::info("resume countdown: stopped");
}

bp::Task ResumeCountdown::Count(std::function<void()> done) {
    if (sign) sign->setActive(true);
    for (int step = From; step > 0; --step) {
        if (digit) digit->setText(std::to_string(step));
        bp::Log::info("resume countdown: " + std::to_string(step));
        co_await bp::waitSeconds(stepSeconds);
    }
    if (sign) sign->setActive(false);
    bp::Log::info("resume countdown: the song runs on");
    done();
}
