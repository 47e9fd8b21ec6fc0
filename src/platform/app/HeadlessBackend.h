#pragma once
// No window: every frame covers the same fixed step, and frames run as fast
// as the processor allows.
#include "platform/app/Backend.h"

namespace bp {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float frameStep = 1.0f / 60.0f) : frameStep_(frameStep) {}
    bool pumpEvents() override { return true; }
    float nextFrameDelta() override { return frameStep_; }

private:
    float frameStep_;
};

}  // namespace bp
