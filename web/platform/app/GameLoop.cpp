// The browser's frame loop: the page's animation frames call one step each, so the loop
// cannot run inside this function. It hands the loop to the browser and never returns
// (main's objects stay alive); the page going to the background is the game going away.
#include "platform/app/GameLoop.h"

#include <emscripten.h>

#include "platform/app/Backend.h"
#include "platform/app/FrameLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace bp {
namespace {

struct Loop {
    Engine* engine = nullptr;
    Backend* backend = nullptr;
    FrameLog* frameLog = nullptr;
    std::optional<double> maxSeconds;
    double covered = 0;
};
Loop g_loop;

void step(void*) {
    Loop& loop = g_loop;
    const bool open = loop.backend->pumpEvents();
    if (open && !loop.engine->quitRequested()) {
        const float delta = loop.backend->nextFrameDelta();
        if (loop.frameLog) loop.frameLog->workBegins();
        loop.engine->frame(delta);
        if (loop.frameLog) loop.frameLog->presentBegins();
        loop.backend->present();
        if (loop.frameLog) loop.frameLog->frameEnds(delta, loop.engine->scenes().active().name());
        loop.covered += delta;
    }
    const bool spanCovered = loop.maxSeconds && loop.covered >= *loop.maxSeconds - 1e-9;
    if (!open || loop.engine->quitRequested() || spanCovered) {
        emscripten_cancel_main_loop();
        EM_ASM(Module.onGameEnded && Module.onGameEnded($0), loop.engine->exitStatus());
    }
}

}  // namespace

int runGameLoop(Engine& engine, Backend& backend, std::optional<double> maxSeconds, FrameLog* frameLog) {
    if (maxSeconds && *maxSeconds <= 0) return 0;
    g_loop = {&engine, &backend, frameLog, maxSeconds, 0};
    emscripten_set_main_loop_arg(step, nullptr, 0, true);
    return engine.exitStatus();  // not reached
}

}  // namespace bp

// The page calls this when it is hidden or shown again (visibilitychange). A hidden page gets no
// animation frames, so the game takes one frame at once to go away: the performance pauses and
// its checkpoint is saved before the browser may freeze the page.
extern "C" EMSCRIPTEN_KEEPALIVE void bp_web_page_visible(int visible) {
    if (!bp::g_loop.engine) return;
    bp::Input::injectFocus(visible != 0, bp::MonotonicClock::now());
    if (!visible) bp::step(nullptr);
}
