// The orthographic camera's mapping between world and screen.
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace rendertest {
namespace {

using bp::Vec2;

// A screen size and camera with one point given in both systems, so that a single case checks both
// directions.
struct CameraCase {
    const char* name;
    int screenW, screenH;
    Vec2 cameraPos;
    float orthoSize;
    Vec2 world;
    Vec2 screen;
};

class CameraMaths : public coretest::EngineTest, public ::testing::WithParamInterface<CameraCase> {
protected:
    // The screen size is shared by the whole program, so it is put back for the tests that follow.
    void TearDown() override { bp::Screen::setSize(1080, 1920); }
};

TEST_P(CameraMaths, MapsWorldToScreenAndBack) {
    const auto& c = GetParam();
    bp::Screen::setSize(c.screenW, c.screenH);
    auto& object = bp::Object::create("Main Camera");
    object.transform.position = c.cameraPos;
    auto& camera = object.add<bp::Camera>();
    camera.orthographicSize = c.orthoSize;

    const Vec2 screen = camera.worldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
    const Vec2 world = camera.screenToWorld(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
}

// Pixels per unit are half the screen height divided by orthographicSize. For movedCamera that is
// 960 / 9.6 = 100; the point lies (1, 1) from the camera, so it lands at (540 + 100, 960 + 100).
// In wideScreen it is 1024 / 10 = 102.4, and 768 + 102.4 = 870.4.
INSTANTIATE_TEST_SUITE_P(Cases, CameraMaths,
                         ::testing::Values(
                             // The view's centre is the camera's position.
                             CameraCase{"centre", 540, 960, {0, 0}, 5, {0, 0}, {270, 480}},
                             // Half the height is orthographicSize units: 96 px per unit.
                             CameraCase{"topRight", 540, 960, {0, 0}, 5, {2.8125f, 5}, {540, 960}},
                             CameraCase{"bottomLeft", 540, 960, {0, 0}, 5, {-2.8125f, -5}, {0, 0}},
                             CameraCase{"movedCamera", 1080, 1920, {3, -2}, 9.6f, {4, -1}, {640, 1060}},
                             CameraCase{"wideScreen", 1536, 2048, {0, 0}, 10, {1, 1}, {870.4f, 1126.4f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the fixture without a parameter, so it must not call GetParam().
TEST_F(CameraMaths, MainIsTheFirstEnabledCameraOfTheLoadedScenes) {
    EXPECT_EQ(bp::Camera::main(), nullptr);
    auto& off = bp::Object::create("off").add<bp::Camera>();
    // Two cameras made earlier are passed over, one for its own switch and one for its inactive
    // object, so being first is not enough.
    off.enabled = false;
    auto& inactive = bp::Object::create("inactive");
    inactive.add<bp::Camera>();
    inactive.setActive(false);
    auto& on = bp::Object::create("on").add<bp::Camera>();
    EXPECT_EQ(bp::Camera::main(), &on);
}

}  // namespace
}  // namespace rendertest
