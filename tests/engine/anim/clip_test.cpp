/*
 * Checks how an AnimationClip turns a time into values, with no engine stepping it. One
 * parameterised test samples the tracks of a two-second clip, another maps time played to time
 * within a clip, and the last covers two keys at the same time. Position, rotation and opacity
 * blend linearly between neighbouring keys and hold the outermost value beyond them, while sprites
 * hold the latest key reached.
 */
#include "AnimFixture.h"

namespace animtest {
namespace {

struct SampleCase {
    float time;
    bp::Vec2 position;
    float rotation;
    float opacity;
    int spriteKey;  // index into the clip's sprite keys
};

class ClipSampleTest : public ::testing::TestWithParam<SampleCase> {
protected:
    // The position keys stop short of both ends of the clip, so samples at 0 and 1.75 test
    // holding. Scale gets no keys, which must leave it unset in the pose. `sprites` is initialised
    // before this body runs, although it is declared below.
    ClipSampleTest() {
        c.length = 2;
        c.position = {{0.5f, {0, 0}}, {1.5f, {4, -2}}};
        c.rotation = {{0, 0}, {1, 90}, {2, 0}};
        c.opacity = {{0, 1}, {2, 0}};
        c.sprite = {{0, sprites[0]}, {1, sprites[1]}, {1.5f, sprites[2]}};
    }
    std::vector<std::shared_ptr<const bp::Sprite>> sprites{sprite(1), sprite(2), sprite(3)};
    bp::AnimationClip c;
};

TEST_P(ClipSampleTest, InterpolatesLinearlyAndHoldsSprites) {
    const SampleCase& k = GetParam();
    const bp::AnimationPose pose = c.sample(k.time);
    // Each track's value is optional, so all four must be present before they are dereferenced.
    ASSERT_TRUE(pose.position && pose.rotation && pose.opacity && pose.sprite);
    EXPECT_NEAR(pose.position->x, k.position.x, 1e-5);
    EXPECT_NEAR(pose.position->y, k.position.y, 1e-5);
    EXPECT_NEAR(*pose.rotation, k.rotation, 1e-4);
    EXPECT_NEAR(*pose.opacity, k.opacity, 1e-5);
    EXPECT_EQ(*pose.sprite, sprites[std::size_t(k.spriteKey)]);
    EXPECT_FALSE(pose.scale);
}

// At 0.75 s position is a quarter of the way from its key at 0.5 to the one at 1.5, giving (1,
// -0.5). Rotation is three quarters of the way to 90, giving 67.5, and reads the same at 1.25 on
// its way back to 0.
INSTANTIATE_TEST_SUITE_P(Times, ClipSampleTest,
                         ::testing::Values(SampleCase{0, {0, 0}, 0, 1, 0},          // before the first position key
                                           SampleCase{0.5f, {0, 0}, 45, 0.75f, 0},  // on a key
                                           SampleCase{0.75f, {1, -0.5f}, 67.5f, 0.625f, 0},
                                           SampleCase{1, {2, -1}, 90, 0.5f, 1},  // a sprite key starts here
                                           SampleCase{1.25f, {3, -1.5f}, 67.5f, 0.375f, 1},
                                           SampleCase{1.75f, {4, -2}, 22.5f, 0.125f, 2},  // past the last position key
                                           SampleCase{2, {4, -2}, 0, 0, 2}));

struct ClipTimeCase {
    bool loop;
    float played;
    float expected;
};

class ClipTimeTest : public ::testing::TestWithParam<ClipTimeCase> {};

TEST_P(ClipTimeTest, WrapsWhenLoopingAndHoldsTheEndOtherwise) {
    const auto [loop, played, expected] = GetParam();
    // With a length of 2, 5 s played holds at 2 without looping and wraps to 1 with it. Exactly
    // one full play wraps to 0, not 2.
    EXPECT_FLOAT_EQ(clip("c", 2, loop)->clipTime(played), expected);
}

INSTANTIATE_TEST_SUITE_P(Plays, ClipTimeTest,
                         ::testing::Values(ClipTimeCase{false, 0.5f, 0.5f}, ClipTimeCase{false, 5, 2},
                                           ClipTimeCase{true, 0.5f, 0.5f}, ClipTimeCase{true, 2, 0},
                                           ClipTimeCase{true, 5, 1}));

TEST(Clip, KeysAtTheSameTimeJumpWithoutDividingByZero) {
    bp::AnimationClip c;
    c.length = 1;
    // At the shared time the later key in the list wins. The interval between the two has zero
    // length, so it must not be used as a divisor.
    c.scale = {{0, {1, 1}}, {0.5f, {1, 1}}, {0.5f, {2, 2}}};
    EXPECT_EQ(*c.sample(0.5f).scale, (bp::Vec2{2, 2}));
    EXPECT_EQ(*c.sample(0.25f).scale, (bp::Vec2{1, 1}));
}

}  // namespace
}  // namespace animtest
