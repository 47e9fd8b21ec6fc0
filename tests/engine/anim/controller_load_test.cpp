/*
 * Writes an animation controller as JSON, along with the picture it names, into a temporary
 * resource folder and loads it back through the resource system. One test compares the parsed
 * fields with the text, another plays the controller on an object frame by frame, and the rest
 * expect no controller from malformed or absent files. The fixture points the shared resource root
 * at its own folder and empties the cache before and after each test, so a file has to be written
 * before it is loaded and no result carries over.
 */
#include <filesystem>
#include <fstream>

#include "AnimFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"

namespace animtest {
namespace {

// The tests take their numbers from this text. The scale keys of idle are out of time order, Dance
// plays a half-second clip at speed 2, Empty has no clip, and the last transition names no source
// state.
constexpr const char* kGirl = R"({
  "parameters": [{"name": "move", "type": "int", "default": 0},
                 {"name": "cheer", "type": "trigger"},
                 {"name": "tired", "type": "bool", "default": true}],
  "clips": [{"name": "idle", "length": 1, "loop": true,
             "scale": [[1, [2, 2]], [0, [1, 1]]], "sprite": [[0, "character/girl"]]},
            {"name": "dance", "length": 0.5,
             "position": [[0, [0, 0]], [0.5, [0, 1]]], "rotation": [[0, 10]], "opacity": [[0, 0.5]]}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Dance", "clip": "dance", "speed": 2}, {"name": "Empty"}],
  "default": "Idle",
  "transitions": [{"from": "any", "to": "Dance", "conditions": [{"parameter": "move", "mode": "greater", "value": 0}]},
                  {"from": "Dance", "to": "Idle", "exitTime": 1},
                  {"to": "Empty", "conditions": [{"parameter": "cheer"}, {"parameter": "tired", "mode": "ifNot"}]}]
})";

class ControllerLoadTest : public AnimTest {
protected:
    ControllerLoadTest() {
        previousRoot = bp::Resources::root();
        bp::Resources::setRoot(assets.path());
        // Without this, a resource cached earlier under the same path could be returned instead of
        // the one in this folder.
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
        write("Anim/girl.json", kGirl);
        writePicture("character/girl.png");
    }
    // A destructor body runs before the members are destroyed, so the old root is back in place
    // while assets still exists.
    ~ControllerLoadTest() override {
        bp::Resources::clearCache();
        bp::Resources::setRoot(previousRoot);
    }
    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load reads it.
        std::ofstream(assets / path) << text;
    }
    void writePicture(const std::string& path) {
        bp::OffscreenTarget picture(4, 8);
        picture.renderer().draw();
        std::filesystem::create_directories((assets / path).parent_path());
        ASSERT_TRUE(picture.savePng(assets / path));
    }
    TempFolder assets;
    std::filesystem::path previousRoot;
};

TEST_F(ControllerLoadTest, ReadsParametersClipsStatesAndTransitions) {
    auto c = bp::AnimatorController::load("Anim/girl");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->parameters.size(), 3u);
    EXPECT_EQ(c->parameters[2].type, bp::AnimatorParameterType::Bool);
    EXPECT_TRUE(c->parameters[2].defaultBool);
    ASSERT_EQ(c->states.size(), 3u);
    EXPECT_EQ(c->states[1].speed, 2);
    EXPECT_FALSE(c->states[2].clip);
    const auto& idle = *c->state("Idle")->clip;
    EXPECT_TRUE(idle.loop);
    ASSERT_EQ(idle.scale.size(), 2u);
    EXPECT_EQ(idle.scale[0].time, 0);  // keys come in time order
    ASSERT_TRUE(idle.sprite.at(0).value);
    EXPECT_EQ(idle.sprite[0].value->pixelSize(), (bp::Vec2{4, 8}));
    ASSERT_EQ(c->transitions.size(), 3u);
    EXPECT_EQ(c->transitions[0].from, "");
    EXPECT_EQ(c->transitions[0].conditions[0].mode, bp::AnimatorConditionMode::Greater);
    EXPECT_EQ(c->transitions[1].exitTime, 1.0f);
    EXPECT_FALSE(c->transitions[2].exitTime);
    EXPECT_EQ(c->transitions[2].conditions[1].mode, bp::AnimatorConditionMode::IfNot);
}

TEST_F(ControllerLoadTest, ALoadedMachinePlaysOnItsObject) {
    bp::Object& girl = bp::Object::create("girl");
    auto& sr = girl.add<bp::SpriteRenderer>();
    auto& a = girl.add<bp::Animator>();
    a.setController(bp::AnimatorController::load("Anim/girl"));
    EXPECT_TRUE(a.GetBool("tired"));
    EXPECT_EQ(a.currentClipName(), "idle");
    EXPECT_TRUE(sr.sprite);
    a.SetInteger("move", 1);
    frames(1);
    // With move still at 1 the transition to Dance would keep its condition met, and the later
    // return to Idle could not be told from a restart.
    a.SetInteger("move", 0);
    EXPECT_EQ(a.currentClipName(), "dance");
    frames(1);  // twice as fast: a quarter of a second of its clip
    // An eighth of a second at speed 2 is 0.25 s, halfway between the keys at 0 and 0.5, so y is
    // halfway from 0 to 1.
    EXPECT_FLOAT_EQ(girl.transform.position.y, 0.5f);
    EXPECT_FLOAT_EQ(sr.color.a, 0.5f);
    // This frame brings the clip to 0.5 s, its full length, which meets the exit time of 1.
    frames(1);
    EXPECT_EQ(a.currentClipName(), "idle");
    a.SetTrigger("cheer");
    frames(1);
    // The trigger alone is not enough while tired is true. It stays set, so clearing tired fires
    // the transition a frame later without a second SetTrigger.
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.SetBool("tired", false);
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Empty");
    EXPECT_EQ(a.currentClipName(), "");
}

class ControllerErrorTest : public ControllerLoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ControllerErrorTest, IsRefused) {
    write("Anim/bad.json", GetParam());
    EXPECT_FALSE(bp::AnimatorController::load("Anim/bad"));
}

// In order: cut-off JSON, no states, an unknown clip, an unknown default, an unknown target state,
// an unsupported parameter type, a condition on an undeclared parameter with an unknown mode, and
// a position with one coordinate.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ControllerErrorTest,
    ::testing::Values(
        R"({"states": [)", R"({"clips": []})", R"({"states": [{"name": "a", "clip": "missing"}]})",
        R"({"states": [{"name": "a"}], "default": "b"})",
        R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b"}]})",
        R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a"}]})",
        R"({"states": [{"name": "a"}], "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "about"}]}]})",
        R"({"states": [{"name": "a", "clip": "c"}], "clips": [{"name": "c", "position": [[0, [1]]]}]})"));

TEST_F(ControllerLoadTest, AMissingResourceIsRefused) { EXPECT_FALSE(bp::AnimatorController::load("Anim/nothing")); }

}  // namespace
}  // namespace animtest
