// Order of the steps within a frame, physics ticks and time.
#include "EngineFixture.h"
#include "Recorder.h"
#include "platform/core/Task.h"

namespace coretest {
namespace {

using bp::Object;
using bp::Time;

// Checks the order of work inside one engine frame and how frame time turns into physics ticks.
// Behaviours and systems write names into the fixture's shared journal as they are called, and the
// tests compare that journal or count its entries after stepping. Ticks come every 0.02 s of game
// time, with what is left over carried to the next frame.
class FrameOrder : public EngineTest {};

struct InputProbe : bp::EngineSystem {
    explicit InputProbe(Journal& j) : journal(j) {}
    void physicsStep() override { journal.push_back("system:physics"); }
    void processInput() override { journal.push_back("system:input"); }
    void draw() override { journal.push_back("system:draw"); }
    Journal& journal;
};

struct TaskRunner : bp::Behaviour {
    explicit TaskRunner(Journal& j) : journal(j) {}
    // The coroutine is suspended at the await, so its entry is written when a later frame resumes
    // it and not when the task is started.
    bp::Task waitOnce() {
        co_await bp::nextFrame();
        journal.push_back("task");
    }
    Journal& journal;
};

TEST_F(FrameOrder, PhysicsThenInputThenFrameTicksThenTasksThenDestroyThenDraw) {
    InputProbe probe(j);
    engine->addSystem(&probe);
    Object& o = Object::create("o");
    o.add<Recorder>(j, "r");
    auto& runner = Object::create("t").add<TaskRunner>(j);
    step();  // start-up frame
    // Drops the creation and first-frame entries, leaving just the frame under test.
    j.clear();
    runner.startTask(runner.waitOnce());
    // Destruction is only asked for here. The object still gets its physics tick and update in the
    // coming frame, and goes after the tasks but before the draw.
    Object::destroy(o);
    // The start-up frame left about 0.0167 s over; with 0.02 s more that is 0.0367 s, enough for
    // one tick but not two.
    step(1, 0.02f);
    Journal expected{"r:fixed", "system:physics", "system:input", "r:update",
                     "task",    "r:disable",      "r:destroy",    "system:draw"};
    EXPECT_EQ(j, expected);
    // The engine was given the address of a local, so it must be taken out before the probe goes
    // out of scope.
    engine->removeSystem(&probe);
}

struct TickCase {
    float frameDelta;
    int frames;
    int expectedTicks;
};

class PhysicsTicks : public EngineTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(PhysicsTicks, AsManyAsTheFramesGameTimeCallsFor) {
    Object::create("o").add<Recorder>(j, "r");
    step(GetParam().frames, GetParam().frameDelta);
    EXPECT_EQ(count(j, "r:fixed"), GetParam().expectedTicks);
}

// One frame of 0.05 s holds two ticks and leaves 0.01 s; a second frame brings that to 0.06 s,
// three more ticks, five in all.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsTicks,
                         ::testing::Values(TickCase{1.0f / 60, 60, 50},  // 1 s at 60 fps
                                           TickCase{0.05f, 1, 2},        // a long frame catches up
                                           TickCase{0.05f, 2, 5},        // and carries the remainder
                                           TickCase{1.0f / 120, 240, 100}));

TEST_F(FrameOrder, TimeScaleStopsGameTimeAndPhysicsButNotRealTime) {
    Object::create("o").add<Recorder>(j, "r");
    step(10);
    Time::setTimeScale(0);
    double gameBefore = Time::time();
    double realBefore = Time::unscaledTime();
    int ticksBefore = count(j, "r:fixed");
    // Thirty frames are 0.5 s of real time, while at scale zero no game time passes and so no tick
    // falls due.
    step(30);
    EXPECT_EQ(Time::time(), gameBefore);
    EXPECT_NEAR(Time::unscaledTime() - realBefore, 0.5, 1e-6);
    EXPECT_EQ(count(j, "r:fixed"), ticksBefore);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
}

// Ticks run before the update in the same frame, so deltaTime must read 0.02 during the ticks and
// be back at the frame's 0.05 when onUpdate is called.
TEST_F(FrameOrder, DeltaTimeInsideAPhysicsTickIsTheFixedStep) {
    struct Probe : bp::Behaviour {
        void onFixedUpdate() override { fixedDelta = Time::deltaTime(); }
        void onUpdate() override { frameDelta = Time::deltaTime(); }
        float fixedDelta = 0, frameDelta = 0;
    };
    auto& p = Object::create("o").add<Probe>();
    step(3, 0.05f);
    EXPECT_FLOAT_EQ(p.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(p.frameDelta, 0.05f);
}

}  // namespace
}  // namespace coretest
