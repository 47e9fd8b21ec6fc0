/*
 * Drives an Animator with controllers built inside the tests and checks which state, clip and pose
 * result. A test fills in parameters, states and transitions, attaches the controller through
 * animatorWith, sets parameters, then steps the engine in frames of 0.125 s. Setting a parameter
 * changes no state by itself; the next tick evaluates the transitions. In these controllers the
 * first state listed is the one that plays at the start.
 */
#include "platform/anim/Animator.h"

#include "AnimFixture.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace animtest {
namespace {

using Mode = bp::AnimatorConditionMode;

// The clip takes the state's name, so currentClipName and currentStateName agree for states made
// here. At the default length of 1 s a clip lasts eight frames.
bp::AnimatorState state(std::string name, float length = 1, bool loop = false) {
    return {name, clip(name, length, loop)};
}

// A popup: "popup" plays on opening; the trigger "popup" closes it.
std::shared_ptr<bp::AnimatorController> popupController() {
    auto c = std::make_shared<bp::AnimatorController>();
    c->parameters = {{"popup", bp::AnimatorParameterType::Trigger}};
    c->states = {state("popup", 0.5f), state("popupdown", 0.5f), state("hidden")};
    // A transition lists source, target, conditions and exit time. The first waits for the trigger
    // alone; the second has no conditions and leaves once the 0.5 s clip has played in full, four
    // frames after it began.
    c->transitions = {{"popup", "popupdown", {{"popup"}}}, {"popupdown", "hidden", {}, 1.0f}};
    return c;
}

class AnimatorTest : public AnimTest {
protected:
    // Setting the controller enters the first state at once, so a test can read the clip and pose
    // before any frame has run.
    bp::Animator& animatorWith(std::shared_ptr<const bp::AnimatorController> controller) {
        auto& a = object.add<bp::Animator>();
        a.setController(std::move(controller));
        return a;
    }
    // The base fixture's engine is constructed before this member, so an engine exists by the time
    // the object is created.
    bp::Object& object = bp::Object::create("panel");
};

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
    auto& a = animatorWith(popupController());
    EXPECT_EQ(a.currentClipName(), "popup");
    a.SetTrigger("popup");
    EXPECT_EQ(a.currentClipName(), "popup");  // until the next frame tick
    frames(1);
    EXPECT_EQ(a.currentClipName(), "popupdown");
    EXPECT_FALSE(a.GetTrigger("popup"));
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatTestsIt) {
    auto c = popupController();
    c->transitions.push_back({"hidden", "popup", {{"popup"}}});
    auto& a = animatorWith(c);
    a.SetTrigger("popup");
    frames(1);
    // The first trigger was used up on entering "popupdown", so this is a second one. Three frames
    // bring the 0.5 s clip to 0.375 s, and the fourth to its end.
    a.SetTrigger("popup");
    frames(3);  // "popupdown" has no use for it
    EXPECT_EQ(a.currentClipName(), "popupdown");
    EXPECT_TRUE(a.GetTrigger("popup"));
    frames(1);  // its clip ends: on to "hidden", which takes the trigger next
    EXPECT_EQ(a.currentClipName(), "hidden");
    frames(1);
    EXPECT_EQ(a.currentClipName(), "popup");
    EXPECT_FALSE(a.GetTrigger("popup"));
}

TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
    auto& a = animatorWith(popupController());
    a.SetTrigger("popup");
    // Set and cleared between two ticks, so no tick sees the trigger.
    a.ResetTrigger("popup");
    frames(2);
    EXPECT_EQ(a.currentClipName(), "popup");
}

TEST_F(AnimatorTest, TheCurrentClipFollowsAnIntegerFromAnyState) {
    auto c = std::make_shared<bp::AnimatorController>();
    c->parameters = {{"move", bp::AnimatorParameterType::Int}};
    c->states = {state("idle", 1, true), state("dance1", 1, true), state("dance2", 1, true)};
    // An empty source name means the transition can be taken from any state.
    c->transitions = {{"", "idle", {{"move", Mode::Equals, 0}}},
                      {"", "dance1", {{"move", Mode::Equals, 1}}},
                      {"", "dance2", {{"move", Mode::Equals, 2}}}};
    auto& a = animatorWith(c);
    // The repeated 1 must leave "dance1" playing, and 7 matches no transition, so "idle" stays.
    // Unlike a trigger, the integer keeps its value after a transition has tested it.
    const std::vector<std::pair<int, std::string>> steps{{0, "idle"},   {2, "dance2"}, {1, "dance1"},
                                                         {1, "dance1"}, {0, "idle"},   {7, "idle"}};
    for (const auto& [move, expected] : steps) {
        a.SetInteger("move", move);
        frames(1);
        EXPECT_EQ(a.currentClipName(), expected) << "move " << move;
        EXPECT_EQ(a.GetInteger("move"), move);
    }
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartItsOwnTarget) {
    auto c = std::make_shared<bp::AnimatorController>();
    c->parameters = {{"damage", bp::AnimatorParameterType::Bool}};
    c->states = {state("stay", 1, true), state("damage", 1, true)};
    c->transitions = {{"", "damage", {{"damage", Mode::If}}}, {"damage", "stay", {{"damage", Mode::IfNot}}}};
    auto& a = animatorWith(c);
    a.SetBool("damage", true);
    frames(3);
    EXPECT_EQ(a.currentClipName(), "damage");
    // The first frame takes the transition and leaves the new clip at 0; the other two add 0.125
    // each, giving 0.25 of a 1 s clip. The condition holds on every one of these ticks, so a
    // restart each time would read 0 here.
    EXPECT_FLOAT_EQ(a.normalizedTime(), 2 * kFrame);
    a.SetBool("damage", false);
    frames(1);
    EXPECT_EQ(a.currentClipName(), "stay");
    EXPECT_FALSE(a.GetBool("damage"));
}

struct ConditionCase {
    Mode mode;
    int threshold;
    int value;
    bool fires;
};

// AnimatorTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, ComparesTheIntegerWithTheThreshold) {
    const ConditionCase k = GetParam();
    auto c = std::make_shared<bp::AnimatorController>();
    c->states = {state("rest"), state("avoid")};
    // "avoid" names both the target state and the parameter tested. The controller does not
    // declare the parameter; SetInteger alone has to make it available to the condition.
    c->transitions = {{"rest", "avoid", {{"avoid", k.mode, k.threshold}}}};
    auto& a = animatorWith(c);
    a.SetInteger("avoid", k.value);
    frames(1);
    EXPECT_EQ(a.currentStateName(), k.fires ? "avoid" : "rest");
}

// Each mode has one case that fires and one that does not. Greater and Less are strict: the value
// 1 against the threshold 1 fires neither.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConditionTest,
    ::testing::Values(ConditionCase{Mode::Equals, 3, 3, true}, ConditionCase{Mode::Equals, 3, 4, false},
                      ConditionCase{Mode::NotEqual, 0, 2, true}, ConditionCase{Mode::NotEqual, 0, 0, false},
                      ConditionCase{Mode::Greater, 0, 1, true}, ConditionCase{Mode::Greater, 1, 1, false},
                      ConditionCase{Mode::Less, 1, 0, true}, ConditionCase{Mode::Less, 1, 1, false}));

TEST_F(AnimatorTest, AllConditionsOfATransitionMustHold) {
    auto c = std::make_shared<bp::AnimatorController>();
    c->parameters = {{"display", bp::AnimatorParameterType::Bool}, {"level", bp::AnimatorParameterType::Int, 2}};
    c->states = {state("wait"), state("show")};
    // "level" starts at its default of 2, and 2 is not greater than 2, so "display" alone must not
    // fire the transition. Raising it to 3 completes the pair.
    c->transitions = {{"wait", "show", {{"display"}, {"level", Mode::Greater, 2}}}};
    auto& a = animatorWith(c);
    EXPECT_EQ(a.GetInteger("level"), 2);
    a.SetBool("display", true);
    frames(1);
    EXPECT_EQ(a.currentStateName(), "wait");
    a.SetInteger("level", 3);
    frames(1);
    EXPECT_EQ(a.currentStateName(), "show");
}

TEST_F(AnimatorTest, AnExitTimeWaitsForThatShareOfTheClip) {
    auto c = std::make_shared<bp::AnimatorController>();
    c->states = {state("start", 1), state("after")};
    c->transitions = {{"start", "after", {}, 0.75f}};
    auto& a = animatorWith(c);
    // Five frames reach 0.625 of the 1 s clip, short of 0.75; the sixth lands on 0.75 exactly,
    // which is enough to leave.
    frames(5);
    EXPECT_EQ(a.currentStateName(), "start");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "after");
}

TEST_F(AnimatorTest, ALoopingExitTimeBelowOneWaitsForThatPointOfEachLoop) {
    auto c = std::make_shared<bp::AnimatorController>();
    c->parameters = {{"done", bp::AnimatorParameterType::Bool}};
    c->states = {state("spin", 1, true), state("stop")};
    c->transitions = {{"spin", "stop", {{"done"}}, 0.5f}};
    auto& a = animatorWith(c);
    frames(9);  // 1.125 plays: past the loop's point only in the first loop
    a.SetBool("done", true);
    // These frames reach 1.25 and 1.375 plays. Comparing the total with 0.5 would leave on the
    // first of them, but the point of the second loop is 1.5.
    frames(2);
    EXPECT_EQ(a.currentStateName(), "spin");
    frames(1);  // 1.5 plays
    EXPECT_EQ(a.currentStateName(), "stop");
}

TEST_F(AnimatorTest, SetsThePoseOnTheTransformTheSpriteAndTheImage) {
    auto sheet = std::vector{sprite(1), sprite(2)};
    auto fly = std::make_shared<bp::AnimationClip>();
    fly->name = "fly";
    fly->length = 1;
    fly->position = {{0, {0, 0}}, {1, {2, 4}}};
    fly->scale = {{0, {1, 1}}, {1, {3, 3}}};
    fly->rotation = {{0, 0}, {1, 180}};
    fly->opacity = {{0, 0}, {1, 1}};
    fly->sprite = {{0, sheet[0]}, {0.5f, sheet[1]}};
    auto c = std::make_shared<bp::AnimatorController>();
    c->states = {{"fly", fly}};
    auto& sr = object.add<bp::SpriteRenderer>();
    auto& image = object.add<bp::Image>();
    image.color = {1, 0, 0, 1};
    // Both components are added before the controller is set, because the checks that follow
    // expect the pose of time 0 without a frame having run.
    animatorWith(c);
    EXPECT_EQ(sr.sprite, sheet[0]);
    EXPECT_EQ(sr.color.a, 0);
    // At 0.25 s each blended track is a quarter of the way: scale goes from 1 to 3 and reads 1.5,
    // rotation goes from 0 to 180 and reads 45.
    frames(2);
    EXPECT_EQ(object.transform.position, (bp::Vec2{0.5f, 1}));
    EXPECT_EQ(object.transform.scale, (bp::Vec2{1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(object.transform.rotation, 45);
    EXPECT_FLOAT_EQ(sr.color.a, 0.25f);
    // Opacity replaces only the alpha; the red set beforehand must survive.
    EXPECT_EQ(image.color, (bp::Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(sr.sprite, sheet[0]);
    frames(2);
    // Sprites switch without blending: the first holds until 0.5 s, and the key at exactly 0.5 s
    // already counts.
    EXPECT_EQ(sr.sprite, sheet[1]);
    EXPECT_EQ(image.sprite, sheet[1]);
}

TEST_F(AnimatorTest, AClipWithoutATrackLeavesThatPropertyAlone) {
    auto c = std::make_shared<bp::AnimatorController>();
    auto fade = std::make_shared<bp::AnimationClip>();
    fade->name = "fade";
    fade->length = 1;
    fade->opacity = {{0, 1}, {1, 0}};
    c->states = {{"fade", fade}};
    // The clip has keys for opacity only, so these hand-set values must be unchanged halfway
    // through it.
    object.transform = {{3, 4}, 2, {2, 2}, 30};
    animatorWith(c);
    frames(4);
    EXPECT_EQ(object.transform.position, (bp::Vec2{3, 4}));
    EXPECT_EQ(object.transform.scale, (bp::Vec2{2, 2}));
    EXPECT_EQ(object.transform.rotation, 30);
}

TEST_F(AnimatorTest, SwitchingTheObjectOnAgainStartsTheDefaultStateAfresh) {
    auto& a = animatorWith(popupController());
    a.SetTrigger("popup");
    frames(1);
    ASSERT_EQ(a.currentClipName(), "popupdown");
    object.setActive(false);
    frames(1);
    object.setActive(true);
    // No frame runs between switching on and this check, so activation itself must return to the
    // first state at time 0.
    EXPECT_EQ(a.currentClipName(), "popup");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    auto& a = animatorWith(popupController());
    a.SetTrigger("popup");
    // The trigger is already pending. A single tick of the animator would move it to "popupdown"
    // and use the trigger up, so the two checks below show that none took place.
    a.setEnabled(false);
    frames(3);
    EXPECT_EQ(a.currentClipName(), "popup");
    EXPECT_TRUE(a.GetTrigger("popup"));
}

// Parameters live in the animator and need no controller to declare them; with no clip playing,
// the name reads as an empty string.
TEST_F(AnimatorTest, WithoutAControllerParametersStillReadBackAndNoClipPlays) {
    auto& a = object.add<bp::Animator>();
    a.SetInteger("avoid", 3);
    a.SetBool("display", true);
    frames(1);
    EXPECT_EQ(a.GetInteger("avoid"), 3);
    EXPECT_TRUE(a.GetBool("display"));
    EXPECT_EQ(a.currentClipName(), "");
}

}  // namespace
}  // namespace animtest
