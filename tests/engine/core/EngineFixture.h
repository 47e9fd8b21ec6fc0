#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace coretest {

// A fresh engine with an empty active scene; frames of 1/60 s by default.
class EngineTest : public ::testing::Test {
protected:
    void step(int frames = 1, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine->frame(delta);
    }

    // Declared before the engine, so behaviours can still write to it while
    // the engine tears its scenes down.
    Journal j;
    std::unique_ptr<bp::Engine> engine = std::make_unique<bp::Engine>();
};

}  // namespace coretest
