/*
 * Drives the engine one frame at a time: events, delta, engine work, present, then the log row and
 * the span check.
 */
#include "platform/app/GameLoop.h"

#include "platform/app/Backend.h"
#include "platform/app/FrameLog.h"
#include "platform/core/Engine.h"

namespace bp {

int runGameLoop(Engine& engine, Backend& backend, std::optional<double> maxSeconds, FrameLog* frameLog) {
    double covered = 0;
    if (maxSeconds && *maxSeconds <= 0) return 0;
    while (!engine.quitRequested()) {
        if (!backend.pumpEvents()) break;
        float delta = backend.nextFrameDelta();
        if (frameLog) frameLog->workBegins();
        engine.frame(delta);
        if (frameLog) frameLog->presentBegins();
        backend.present();
        if (frameLog) frameLog->frameEnds(delta, engine.scenes().active().name());
        covered += delta;
        // The slack absorbs rounding in the sum: for a span of 0.5, a total of 0.4999999995
        // already ends the run.
        if (maxSeconds && covered >= *maxSeconds - 1e-9) break;
    }
    return engine.exitStatus();
}

}  // namespace bp
