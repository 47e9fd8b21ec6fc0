// The game loop stops after the span of time it was given, runs no frame for
// a span of 0, and runs on without one; it returns the status the engine was
// asked to quit with.
#include <gtest/gtest.h>

#include <optional>

#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/core/Engine.h"

namespace apptest {
namespace {

// A headless backend that counts frames and closes after a ceiling of them.
class CountingBackend : public bp::HeadlessBackend {
public:
    explicit CountingBackend(int ceiling) : ceiling_(ceiling) {}
    bool pumpEvents() override { return frames_ < ceiling_; }
    void present() override { ++frames_; }
    int frames() const { return frames_; }

private:
    int ceiling_;
    int frames_ = 0;
};

struct SpanCase {
    const char* name;
    std::optional<double> seconds;
    int frames;  // of a backend that closes after 1000
};

class GameLoopSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(GameLoopSpan, RunsTheFramesTheSpanCovers) {
    bp::Engine engine;
    CountingBackend backend(1000);
    EXPECT_EQ(bp::runGameLoop(engine, backend, GetParam().seconds), 0);
    EXPECT_EQ(backend.frames(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameLoopSpan,
                         ::testing::Values(SpanCase{"zeroQuitsAtOnce", 0.0, 0}, SpanCase{"oneFrame", 1.0 / 60, 1},
                                           SpanCase{"halfASecond", 0.5, 30},
                                           SpanCase{"noLimitRunsUntilClosed", std::nullopt, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameLoop, ReturnsTheFailureTheEngineQuitWith) {
    bp::Engine engine;
    CountingBackend backend(1000);
    engine.requestQuit(3);
    engine.requestQuit();  // a later plain quit keeps the failure
    EXPECT_EQ(bp::runGameLoop(engine, backend), 3);
}

}  // namespace
}  // namespace apptest
