// Per-frame and per-physics-tick streams with filters.
#include "platform/core/Stream.h"
#include "EngineFixture.h"

namespace coretest {
namespace {

using bp::Object;

// Neither everyUpdate() nor everyFixedUpdate() needs its Subscription kept: only frameSub is
// stored, for the dispose test, while the other two go on without a handle.
struct Subscriber : bp::Behaviour {
    int frames = 0, ticks = 0, filtered = 0;
    bool gate = false;
    bp::Subscription frameSub;
    void onCreate() override {
        frameSub = everyUpdate().subscribe([this] { ++frames; });
        everyFixedUpdate().subscribe([this] { ++ticks; });
        // A call gets through only when both conditions hold. With the gate open for ten frames in
        // a row, frames is even in five of them.
        everyUpdate().where([this] { return gate; }).where([this] { return frames % 2 == 0; }).subscribe([this] {
            ++filtered;
        });
    }
};

class Streams : public EngineTest {
protected:
    Subscriber& s = Object::create("s").add<Subscriber>();
};

TEST_F(Streams, FireEveryFrameAndEveryPhysicsTick) {
    step(60);
    EXPECT_EQ(s.frames, 60);
    // Sixty frames of 1/60 s make one second, which holds 50 physics ticks of 0.02 s.
    EXPECT_EQ(s.ticks, 50);
}

TEST_F(Streams, FiltersMustAllPass) {
    step(10);
    EXPECT_EQ(s.filtered, 0);
    s.gate = true;
    step(10);
    EXPECT_EQ(s.filtered, 5);
}

TEST_F(Streams, FireOnlyWhileTheOwnerRuns) {
    s.setEnabled(false);
    step(5);
    EXPECT_EQ(s.frames, 0);
    // The component is switched on again before its object is switched off, so the second half
    // tests the object's state alone.
    s.setEnabled(true);
    s.object().setActive(false);
    step(5);
    EXPECT_EQ(s.frames, 0);
    s.object().setActive(true);
    step(5);
    EXPECT_EQ(s.frames, 5);
}

TEST_F(Streams, EndWithTheOwnerAndOnDispose) {
    step();
    s.frameSub.dispose();
    step();
    EXPECT_EQ(s.frames, 1);
    Object::destroy(s.object());
    step(2);
    EXPECT_EQ(engine->streams().size(), 0u) << "subscriptions of a destroyed owner are dropped";
}

}  // namespace
}  // namespace coretest
