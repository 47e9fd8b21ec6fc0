#include "platform/app/GameLoop.h"

#include "platform/app/Backend.h"
#include "platform/core/Engine.h"

namespace bp {

int runGameLoop(Engine& engine, Backend& backend, double maxSeconds) {
    double covered = 0;
    while (!engine.quitRequested()) {
        if (!backend.pumpEvents()) break;
        float delta = backend.nextFrameDelta();
        engine.frame(delta);
        backend.present();
        covered += delta;
        if (maxSeconds > 0 && covered >= maxSeconds - 1e-9) break;
    }
    return 0;
}

}  // namespace bp
