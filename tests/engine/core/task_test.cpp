// Resumable tasks: steps, waits, ends and cancellation.
#include "platform/core/Task.h"
#include "EngineFixture.h"
#include "Recorder.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace coretest {
namespace {

using bp::Object;
using bp::Task;
using bp::TaskHandle;

// Each coroutine below writes to the journal as it passes a point, so a test reads the order of
// resumption from the journal's contents.
struct Owner : bp::Behaviour {
    explicit Owner(Journal& j) : journal(j) {}
    Journal& journal;

    // The label is taken by value because the coroutine frame outlives the call. A reference to
    // the temporary string would dangle after the first suspension.
    Task steps(std::string label, int n) {
        for (int i = 0; i < n; ++i) {
            journal.push_back(label + std::to_string(i));
            co_await bp::nextFrame();
        }
        journal.push_back(label + "-end");
    }
    Task waitGame(float s) {
        co_await bp::waitSeconds(s);
        journal.push_back("game-wait-over");
    }
    Task waitReal(float s) {
        co_await bp::waitRealSeconds(s);
        journal.push_back("real-wait-over");
    }
    // Only the pointer is kept in the frame, so the flag must outlive the wait.
    Task waitFlag(bool* flag) {
        auto raised = [flag] { return *flag; };
        co_await bp::waitUntil(raised);
        journal.push_back("flag-seen");
    }
    Task awaitHandle(TaskHandle other) {
        co_await other;
        journal.push_back("other-ended");
    }
    Task failing() {
        co_await bp::nextFrame();
        throw std::runtime_error("broken chart");
    }
    // failing() throws only after a frame, so the exception has to travel out of a resumed inner
    // task into this try block.
    Task catching() {
        try {
            co_await failing();
        } catch (const std::exception& e) {
            journal.push_back(std::string("caught ") + e.what());
        }
    }
    Task nested() {
        journal.push_back("outer-begin");
        co_await steps("inner", 2);
        journal.push_back("outer-end");
    }
    // Its destructor runs when the coroutine frame holding it is destroyed, which makes that
    // moment visible in the journal.
    struct Guard {
        Journal* j;
        ~Guard() { j->push_back("cleanup"); }
    };
    // The loop has no end of its own, so "cleanup" can appear only when the task is ended from
    // outside.
    Task guarded() {
        Guard g{&journal};
        for (;;) co_await bp::nextFrame();
    }
};

class Tasks : public EngineTest {
protected:
    Owner& owner = Object::create("owner").add<Owner>(j);
};

TEST_F(Tasks, FirstStepRunsInsideStartTask) {
    owner.startTask(owner.steps("a", 2));
    EXPECT_EQ(j, (Journal{"a0"}));
    step();
    EXPECT_EQ(j, (Journal{"a0", "a1"}));
    step();
    EXPECT_EQ(j, (Journal{"a0", "a1", "a-end"}));
}

TEST_F(Tasks, NextFrameResumesInTheOrderTasksBeganWaiting) {
    owner.startTask(owner.steps("b", 1));
    owner.startTask(owner.steps("a", 1));
    // Drops "b0" and "a0", written inside startTask, so only the resumptions remain. The labels
    // run against the alphabet, so sorting by name would not pass for waiting order.
    j.clear();
    step();
    EXPECT_EQ(j, (Journal{"b-end", "a-end"}));
}

TEST_F(Tasks, GameTimeWaitsStopWithTheTimeScaleRealTimeWaitsDoNot) {
    owner.startTask(owner.waitGame(0.5f));
    owner.startTask(owner.waitReal(0.5f));
    // With the scale at zero, 40 frames still give about 0.67 s of real time, enough for the 0.5 s
    // real wait, while game time stands still. Afterwards 29 frames give 0.483 s and the thirtieth
    // reaches 0.5 s.
    bp::Time::setTimeScale(0);
    step(40);
    EXPECT_EQ(j, (Journal{"real-wait-over"}));
    bp::Time::setTimeScale(1);
    step(29);
    EXPECT_EQ(j.size(), 1u) << "game time had reached only 29/60 s";
    step(1);
    EXPECT_EQ(j, (Journal{"real-wait-over", "game-wait-over"}));
}

TEST_F(Tasks, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
    bool flag = false;
    owner.startTask(owner.waitFlag(&flag));
    step(3);
    EXPECT_TRUE(j.empty());
    flag = true;
    step();
    EXPECT_EQ(j, (Journal{"flag-seen"}));
}

TEST_F(Tasks, NestedTaskRunsToItsEndBeforeTheOuterGoesOn) {
    owner.startTask(owner.nested());
    // "outer-begin" and "inner0" are written inside startTask. The inner task then needs one frame
    // for "inner1" and another for "inner-end", after which the outer one can go on.
    step(3);
    EXPECT_EQ(j, (Journal{"outer-begin", "inner0", "inner1", "inner-end", "outer-end"}));
}

TEST_F(Tasks, AnExceptionInANestedTaskReachesTheAwaitingTask) {
    owner.startTask(owner.catching());
    step(2);
    EXPECT_EQ(j, (Journal{"caught broken chart"}));
}

TEST_F(Tasks, AnUncaughtExceptionEndsTheTaskAndIsLogged) {
    // Capture has to be on before the task fails, or the message would not be there to find.
    bp::Log::startCapture();
    auto handle = owner.startTask(owner.failing());
    step(2);
    EXPECT_TRUE(handle.done());
    EXPECT_TRUE(bp::Log::contains("broken chart"));
}

TEST_F(Tasks, StopTakesEffectAtTheDeferredPointAndRunsCleanup) {
    auto handle = owner.startTask(owner.guarded());
    step();
    handle.stop();
    EXPECT_TRUE(j.empty()) << "the frame is destroyed at the deferred point, not inside stop()";
    step();
    EXPECT_EQ(j, (Journal{"cleanup"}));
    EXPECT_TRUE(handle.done());
}

TEST_F(Tasks, TasksEndWhenTheirOwnersObjectIsDestroyed) {
    auto handle = owner.startTask(owner.guarded());
    step();
    // No stop() is called here: destroying the object must end the task and still run the guard's
    // destructor.
    Object::destroy(owner.object());
    step();
    EXPECT_TRUE(handle.done());
    EXPECT_EQ(j, (Journal{"cleanup"}));
}

TEST_F(Tasks, AwaitingATaskWaitsForItsEnd) {
    // The first task has already run its first step when the second begins to wait for it, so
    // waiting works on a task under way.
    auto first = owner.startTask(owner.steps("a", 2));
    owner.startTask(owner.awaitHandle(first));
    step(4);
    EXPECT_EQ(j, (Journal{"a0", "a1", "a-end", "other-ended"}));
}

TEST_F(Tasks, AwaitingACancelledTaskCancelsTheWaiterInsteadOfHanging) {
    auto first = owner.startTask(owner.guarded());
    auto waiter = owner.startTask(owner.awaitHandle(first));
    step();
    first.stop();
    step(3);
    EXPECT_TRUE(waiter.done());
    // "other-ended" is missing on purpose: the waiter is cancelled at its co_await and does not
    // run the line after it.
    EXPECT_EQ(j, (Journal{"cleanup"}));
}

TEST_F(Tasks, AStoppedTaskStopsInsideItsOwnStep) {
    struct SelfStopper : bp::Behaviour {
        TaskHandle me;
        int steps = 0;
        Task run() {
            for (;;) {
                ++steps;
                // stop() is called while this very coroutine is running, so its frame must survive
                // until the next suspension. The count then stays at 2 over the remaining frames.
                if (steps == 2) me.stop();
                co_await bp::nextFrame();
            }
        }
    };
    auto& s = Object::create("s").add<SelfStopper>();
    // The handle exists only after startTask returns, and by then the first step has run. That is
    // why run() waits for its second step before it uses the handle.
    s.me = s.startTask(s.run());
    step(5);
    EXPECT_EQ(s.steps, 2);
}

}  // namespace
}  // namespace coretest
