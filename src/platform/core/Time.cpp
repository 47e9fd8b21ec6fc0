/*
 * Keeps the game, real and fixed clocks in one global state. beginFrame() advances the first two;
 * fixed steps then run while fixedStepDue() holds, and endFixedSteps() returns time() and
 * deltaTime() to frame values.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace bp {
namespace {

struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float delta = 0, unscaledDelta = 0, frameDelta = 0;
    float scale = 1;
    long frames = 0;
    int targetFps = 60;
    bool inFixedStep = false;
};

TimeState g;

}  // namespace

double Time::time() { return g.inFixedStep ? g.fixedTime : g.time; }
double Time::unscaledTime() { return g.unscaledTime; }
float Time::deltaTime() { return g.inFixedStep ? kFixedDeltaTime : g.delta; }
float Time::unscaledDeltaTime() { return g.unscaledDelta; }
float Time::timeScale() { return g.scale; }
void Time::setTimeScale(float scale) { g.scale = std::max(0.0f, scale); }
long Time::frameCount() { return g.frames; }
int Time::targetFrameRate() { return g.targetFps; }
void Time::setTargetFrameRate(int fps) { g.targetFps = fps; }

void Time::reset() { g = TimeState{}; }

void Time::beginFrame(float realDelta) {
    ++g.frames;
    g.unscaledDelta = realDelta;
    g.unscaledTime += realDelta;
    // Capped before scaling: a 1 s stall at scale 0.5 adds 1/6 s of game time, but a full second
    // of real time.
    g.delta = std::min(realDelta, kMaximumDeltaTime) * g.scale;
    g.time += g.delta;
}

// The tolerance absorbs rounding. From zero, 0.05 s of game time gives two steps and leaves about
// 0.01 s for later frames.
bool Time::fixedStepDue() { return g.fixedTime + kFixedDeltaTime <= g.time + 1e-9; }

void Time::beginFixedStep() {
    g.inFixedStep = true;
    g.fixedTime += kFixedDeltaTime;
}

void Time::endFixedSteps() { g.inFixedStep = false; }

}  // namespace bp
