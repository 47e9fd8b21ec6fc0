// Staged scene activation: the old scene goes at once, the builder's steps
// run a frame apart, and the new scene shows, takes input and starts only
// once it is whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/Recorder.h"
#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace uitest {
namespace {

using coretest::count;
using coretest::indexOf;
using coretest::Journal;
using coretest::Recorder;

// Two scenes with a button in the same place, and a journal that records the building steps and
// the life of the new scene's objects in one sequence, so the tests can compare their order.
class StagedActivation : public UiTest {
protected:
    StagedActivation() {
        auto& scenes = engine->scenes();
        scenes.setSynchronousDecoding(true);
        scenes.registerScene("Old", {{}, [this](bp::Scene&) { button(canvas("OldCanvas"), "old", oldClicks); }});
        // Three steps, each finding what the one before made.
        scenes.registerScene("New", {{}, [this](bp::Scene&) {
                                         canvas("NewCanvas").add<Recorder>(j, "canvas");
                                         // Each step queues the next from inside itself, so the
                                         // order is fixed and a step runs only if the one before
                                         // got that far.
                                         engine->scenes().buildNext([this] {
                                             bp::Object* root = engine->find("NewCanvas");
                                             // A failed assertion returns from this step alone.
                                             // The last step is then never queued, and the tests
                                             // notice its missing journal entry.
                                             ASSERT_NE(root, nullptr) << "a later step finds the scene's objects";
                                             button(*root, "new", newClicks).object().add<Recorder>(j, "button");
                                             engine->scenes().buildNext([this] {
                                                 ASSERT_NE(engine->find("new"), nullptr);
                                                 // Marks the end of building, to be compared with the
                                                 // create and start entries of the recorders.
                                                 j.push_back("last step");
                                             });
                                         });
                                     }});
    }

    // The recorders write to the journal as the scenes go.
    ~StagedActivation() override { engine.reset(); }

    bp::Button& button(bp::Object& parent, const std::string& name, int& clicks) {
        auto& b = image(parent, name, 100, 100, 200, 100).object().add<bp::Button>();
        // The handler keeps a reference to the counter, so the counter has to outlive the button.
        b.onClick.add([&clicks] { ++clicks; });
        return b;
    }

    // Frames until the load is done; at most a thousand.
    int framesToActivate(const std::shared_ptr<bp::SceneLoad>& load) {
        int frames = 0;
        // The cap turns a load that never finishes into a failed check on isDone() instead of a
        // hung test.
        while (!load->isDone() && frames < 1000) {
            step();
            ++frames;
        }
        return frames;
    }

    Journal j;
    int oldClicks = 0, newClicks = 0;
    // Inside the button of both scenes, which cover 100 to 300 across and 100 to 200 up.
    const bp::Vec2 onButton{150, 150};
};

TEST_F(StagedActivation, OneFrameActivationStaysTheDefault) {
    // With staging off, one frame runs all three building steps, creates the objects and makes the
    // scene active.
    engine->scenes().load("New");
    step();
    EXPECT_EQ(engine->scenes().active().name(), "New");
    EXPECT_EQ(count(j, "last step"), 1) << "later steps run in the same frame";
    EXPECT_LT(indexOf(j, "last step"), indexOf(j, "canvas:create")) << "one creation batch after every step";
}

TEST_F(StagedActivation, TheNewSceneIsActiveOnlyOnceEveryStepHasRun) {
    engine->scenes().load("Old");
    step();
    engine->scenes().setStagedActivation(true);
    // Started before the load, so that the scene's log line is caught.
    bp::Log::startCapture();
    auto load = engine->scenes().loadAsync("New");
    step();
    EXPECT_EQ(engine->find("old"), nullptr) << "the old scene goes in the first frame";
    // The lookup finds nothing here although the canvas is already built; the same lookup from
    // within a building step does find it.
    EXPECT_EQ(engine->find("NewCanvas"), nullptr) << "nothing of the new scene is found from outside it";
    EXPECT_TRUE(engine->activating());
    EXPECT_NE(engine->scenes().active().name(), "New");
    EXPECT_EQ(count(j, "last step"), 0) << "one step a frame";
    // Second frame, second step: the button is made, but the last step has not run yet.
    step();
    EXPECT_EQ(count(j, "last step"), 0);
    EXPECT_FALSE(load->isDone());
    framesToActivate(load);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(engine->scenes().active().name(), "New");
    EXPECT_FALSE(engine->activating());
    EXPECT_TRUE(bp::Log::contains("scene: New"));
    EXPECT_NE(engine->find("new"), nullptr);
    EXPECT_EQ(count(j, "canvas:start"), 0) << "first-frame steps wait for the frame after activation";

    // The first frame of the active scene runs start for both objects and the first update of the
    // canvas.
    step();
    EXPECT_EQ(count(j, "canvas:start"), 1);
    EXPECT_EQ(count(j, "button:start"), 1);
    EXPECT_EQ(count(j, "canvas:update"), 1);
    // Every creation step of the scene came before any of its first-frame steps.
    EXPECT_LT(indexOf(j, "button:create"), indexOf(j, "canvas:start"));
    // Building comes first as a whole, and only then are the components' create steps run.
    EXPECT_LT(indexOf(j, "last step"), indexOf(j, "canvas:create"));
}

TEST_F(StagedActivation, NothingStartsOrTicksBeforeActivation) {
    engine->scenes().setStagedActivation(true);
    auto load = engine->scenes().loadAsync("New");
    while (!load->isDone() && count(j, "canvas:create") == 0) step();
    // From the creation of the objects until activation, each frame must pass without a start,
    // update or fixed step.
    while (!load->isDone()) {
        EXPECT_EQ(count(j, "canvas:start") + count(j, "canvas:update") + count(j, "canvas:fixed"), 0);
        step();
    }
    EXPECT_EQ(count(j, "canvas:start"), 0);
}

TEST_F(StagedActivation, InputDuringTheActivationGoesNowhere) {
    engine->scenes().load("Old");
    step();
    engine->scenes().setStagedActivation(true);
    auto load = engine->scenes().loadAsync("New");
    // A tap in every frame of the change, on the place of both scenes' buttons.
    while (!load->isDone()) tap(onButton);
    // Neither scene may get a click: the old button is on its way out and the new one is not yet
    // live.
    EXPECT_EQ(oldClicks, 0);
    EXPECT_EQ(newClicks, 0);
    // Gives the new scene a frame of its own before the tap that has to count.
    step();
    tap(onButton);
    EXPECT_EQ(newClicks, 1) << "the new scene takes input once active";
}

// A system still readying what the last frame drew, for a number of frames.
struct Readying : bp::EngineSystem {
    int framesLeft;
    explicit Readying(int frames) : framesLeft(frames) {}
    void draw() override {
        // Counts drawn frames, so the number given is how many draws pass before it reports ready.
        if (framesLeft > 0) --framesLeft;
    }
    bool preparing() const override { return framesLeft > 0; }
};

TEST_F(StagedActivation, TheSceneShowsOnceWhatItDrawsIsReadyOrAtTheLatestAfterAWhile) {
    engine->scenes().setStagedActivation(true);
    // Five frames end well within the load. A million is far more than the thousand frames the
    // helper waits, so that load can finish only if the wait has a limit.
    for (int frames : {5, 1000000}) {
        Readying readying(frames);
        engine->addSystem(&readying);
        auto load = engine->scenes().loadAsync("New");
        framesToActivate(load);
        // The system lives on this loop's stack, so the engine must drop it before the round ends.
        engine->removeSystem(&readying);
        EXPECT_TRUE(load->isDone()) << frames << " frames of readying";
        // Tells the two endings apart: a count of 0 means the scene waited to the end, a count
        // above 0 that it went ahead without the system being ready.
        if (frames == 5) EXPECT_EQ(readying.framesLeft, 0) << "the activation waited for the readying";
        else EXPECT_GT(readying.framesLeft, 0) << "an endless readying does not hold the scene";
    }
}

}  // namespace
}  // namespace uitest
