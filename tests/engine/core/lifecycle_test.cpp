// Creation, first-frame, tick and destroy steps of behaviours.
#include "EngineFixture.h"
#include "Recorder.h"

namespace coretest {
namespace {

using bp::Object;

// Checks when behaviours get their create, enable, start, update, disable and destroy steps. A
// Recorder component writes each step to the fixture's journal under its own label, and the tests
// change activity, enabling or ownership between frames and then read the counts and order.
// Creation follows the object's activity and can run inside add itself, the first-frame step waits
// for a frame in which the behaviour is enabled, and destruction waits for the end of a frame.
class Lifecycle : public EngineTest {};

// Creation depends on the object being active and not on the behaviour being enabled, which is why
// the active but disabled case expects create without start or update.
struct LifecycleCase {
    const char* name;
    bool objectActive;
    bool behaviourEnabled;
    bool expectCreate;
    bool expectStart;
    bool expectUpdate;
};

class LifecycleTable : public EngineTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTable, StepsRunOnlyWhenTheObjectAndBehaviourAllowThem) {
    const auto& c = GetParam();
    Object& o = Object::create("o");
    // Activity is set before the component is added, because adding to an active object runs its
    // creation step at once.
    o.setActive(c.objectActive);
    auto& r = o.add<Recorder>(j, "r");
    r.setEnabled(c.behaviourEnabled);
    step(3);
    EXPECT_EQ(count(j, "r:create"), c.expectCreate ? 1 : 0) << c.name;
    EXPECT_EQ(count(j, "r:start"), c.expectStart ? 1 : 0) << c.name;
    // Three frames give three updates, while create and start stay at one.
    EXPECT_EQ(count(j, "r:update"), c.expectUpdate ? 3 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTable,
                         ::testing::Values(LifecycleCase{"active enabled", true, true, true, true, true},
                                           LifecycleCase{"active disabled", true, false, true, false, false},
                                           LifecycleCase{"inactive enabled", false, true, false, false, false},
                                           LifecycleCase{"inactive disabled", false, false, false, false, false}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest does not accept spaces in the names of parameterised
                             // tests, so "active enabled" becomes "active_enabled".
                             for (auto& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(Lifecycle, CreationRunsAtOnceForAnActiveObjectOutsideABuild) {
    Object::create("o").add<Recorder>(j, "r");
    EXPECT_EQ(j, (Journal{"r:create", "r:enable"}));
}

TEST_F(Lifecycle, CreationWaitsForFirstActivationAndRunsOnce) {
    Object& o = Object::create("o");
    o.setActive(false);
    o.add<Recorder>(j, "r");
    step();
    EXPECT_TRUE(j.empty());
    o.setActive(true);
    EXPECT_EQ(j, (Journal{"r:create", "r:enable"}));
    // Going inactive and active again repeats the enable step but not the creation step.
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(count(j, "r:create"), 1);
    EXPECT_EQ(count(j, "r:enable"), 2);
    EXPECT_EQ(count(j, "r:disable"), 1);
}

TEST_F(Lifecycle, ActivatingAParentCreatesItsInactiveDescendants) {
    Object& parent = Object::create("parent");
    parent.setActive(false);
    Object& child = Object::create("child", &parent);
    child.add<Recorder>(j, "child");
    // The child was never switched off itself; it counts as inactive only through its parent.
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(count(j, "child:create"), 1);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(Lifecycle, AllCreationStepsOfABuildRunBeforeAnyFirstFrameStep) {
    // Inside a build the creation steps are held back until the function returns, then run in the
    // order the components were added.
    engine->build([&] {
        Object::create("a").add<Recorder>(j, "a");
        EXPECT_TRUE(j.empty()) << "creation steps wait for the end of the build";
        Object::create("b").add<Recorder>(j, "b");
    });
    step();
    EXPECT_LT(indexOf(j, "a:create"), indexOf(j, "b:create"));
    EXPECT_LT(indexOf(j, "b:create"), indexOf(j, "a:start"));
    EXPECT_LT(indexOf(j, "a:start"), indexOf(j, "a:update"));
}

TEST_F(Lifecycle, FirstFrameStepRunsOnceWhenADisabledBehaviourIsFirstEnabled) {
    auto& r = Object::create("o").add<Recorder>(j, "r");
    r.setEnabled(false);
    step(2);
    EXPECT_EQ(count(j, "r:start"), 0);
    r.setEnabled(true);
    step(2);
    // Switching off and on between two frames must neither repeat the first-frame step nor lose an
    // update: two frames before and one after make three.
    r.setEnabled(false);
    r.setEnabled(true);
    step();
    EXPECT_EQ(count(j, "r:start"), 1);
    EXPECT_EQ(count(j, "r:update"), 3);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Object& o = Object::create("o");
    o.add<Recorder>(j, "r");
    // The handle is taken while the object lives. After the second step the reference o dangles,
    // so only the handle and the lookup by name are used from there on.
    auto ref = o.ref();
    step();
    Object::destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(engine->find("o"), &o);
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine->find("o"), nullptr);
    EXPECT_EQ(count(j, "r:destroy"), 1);
    EXPECT_LT(indexOf(j, "r:disable"), indexOf(j, "r:destroy"));
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildren) {
    Object& parent = Object::create("parent");
    Object& child = Object::create("child", &parent);
    child.add<Recorder>(j, "child");
    auto childRef = child.ref();
    // Only the parent is named for destruction; the child's handle and journal show that it went
    // along.
    Object::destroy(parent);
    step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(count(j, "child:destroy"), 1);
}

TEST_F(Lifecycle, AnObjectDestroyedInItsCreationStepSkipsTheCreationOfItsOtherComponents) {
    struct SelfDestroying : bp::Behaviour {
        void onCreate() override { Object::destroy(object()); }
    };
    // The build matters here: it lets both components be added before any creation step runs.
    // Outside one, the first component would ask for destruction before the Recorder was even
    // there.
    engine->build([&] {
        Object& o = Object::create("o");
        o.add<SelfDestroying>();
        o.add<Recorder>(j, "later");
    });
    step();
    EXPECT_EQ(count(j, "later:create"), 0);
    EXPECT_EQ(engine->find("o"), nullptr);
}

TEST_F(Lifecycle, AHandleToADestroyedComponentReadsEmpty) {
    Object& o = Object::create("o");
    // This handle points to the component and not to its object, and must empty when the object
    // takes the component down with it.
    bp::Ref<Recorder> ref(&o.add<Recorder>(j, "r"));
    EXPECT_TRUE(ref);
    Object::destroy(o);
    step();
    EXPECT_FALSE(ref);
    // A new object in the same slot must not revive the old handle.
    Object::create("p").add<Recorder>(j, "p");
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace coretest
