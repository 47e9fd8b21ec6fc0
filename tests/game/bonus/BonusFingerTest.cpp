// What follows the finger on the bonus stage: the sparkle trail and the
// girl's move animation in her outfit.
#include <gtest/gtest.h>

#include "game/bonus/BonusWorld.h"
#include "game/bonus/DragEffects.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Drives the bonus stage with simulated touches and checks what shows under the finger: the
// trail's position, depth and playing state, and the girl animator's move number and state. The
// constructor fixes the random seed and stores an easy result before a test opens the stage. A
// press or release is only injected by its call and takes effect in the frames run afterwards, so
// the checks come after frames().
class BonusFinger : public ::testing::Test {
protected:
    BonusFinger() {
        bp::Random::seed(9);
        world.storePerformance("easy", 300);
    }
    // The 0.01 tolerance covers rounding, since press() sends the world point as a screen
    // position. The depth is expected relative to the main camera, not as a fixed number.
    void expectTrailAt(bp::Vec2 at) {
        const bp::Object& trail = world.stage->DE->kirakiraLine->object();
        EXPECT_NEAR(trail.worldPosition().x, at.x, 0.01f);
        EXPECT_NEAR(trail.worldPosition().y, at.y, 0.01f);
        EXPECT_FLOAT_EQ(trail.transform.depth, bp::Camera::main()->object().transform.depth + DragEffects::TrailDepth);
    }
    bool trailPlaying() { return world.stage->DE->kirakiraLine->isPlaying(); }

    BonusWorld world;
};

TEST_F(BonusFinger, TrailStartsWhenThePointerGoesDownAndStopsWhenItIsReleased) {
    world.openStage();
    world.frames(1);
    ASSERT_TRUE(world.stage->DE && world.stage->DE->kirakiraLine);
    EXPECT_FALSE(trailPlaying());

    world.press({-2, 4});
    world.frames(1);
    EXPECT_TRUE(trailPlaying());
    expectTrailAt({-2, 4});
    world.press({2, -1});
    world.frames(1);
    EXPECT_TRUE(trailPlaying());
    expectTrailAt({2, -1});

    world.release({2, -1});
    world.frames(1);
    EXPECT_FALSE(trailPlaying());
    world.frames(10);
    EXPECT_FALSE(trailPlaying());

    world.press({3, 3});
    world.frames(1);
    EXPECT_TRUE(trailPlaying());
    expectTrailAt({3, 3});
}

TEST_F(BonusFinger, GirlMovesInHerOutfitWhileTheFingerIsHeld) {
    // The outfit has to be chosen before the stage is built; number 4 gives the bakeryA picture
    // checked below.
    world.cm().ClothNum = 4;
    world.openStage();
    world.frames(1);
    bp::Animator& girl = *world.stage->animator;
    EXPECT_EQ(girl.GetInteger("move"), 0);
    EXPECT_EQ(girl.currentStateName(), "idle");
    const auto* picture = girl.object().get<bp::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    EXPECT_EQ(picture->sprite, bp::Resources::load<bp::Sprite>("character/bakeryA"));

    world.press({0, 6});
    world.frames(2);
    EXPECT_EQ(girl.GetInteger("move"), 5);
    EXPECT_EQ(girl.currentStateName(), "move");

    world.release({0, 6});
    world.frames(2);
    EXPECT_EQ(girl.GetInteger("move"), 0);
    EXPECT_EQ(girl.currentStateName(), "idle");
}

}  // namespace
