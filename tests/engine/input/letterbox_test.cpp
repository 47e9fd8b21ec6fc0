// The window's picture keeps 9:16, and pointer positions map into it.
#include <gtest/gtest.h>

#include "platform/app/Letterbox.h"

namespace inputtest {
namespace {

// One window size and the picture rectangle, as x, y, width and height, that must come out of it.
struct LetterboxCase {
    const char* name;
    int width, height;
    bp::RectI picture;
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, LargestCentredPortraitPicture) {
    const auto& c = GetParam();
    EXPECT_EQ(bp::letterbox(c.width, c.height), c.picture);
}

// With the ratio 9:16 the shorter fit decides. A square of 800 is limited by its height: 800 * 9 /
// 16 = 450 wide, leaving bars of (800 - 450) / 2 = 175. At 1080 high the width 607.5 becomes 608.
INSTANTIATE_TEST_SUITE_P(Cases, Letterbox,
                         ::testing::Values(LetterboxCase{"exact", 540, 960, {0, 0, 540, 960}},
                                           LetterboxCase{"highDpi", 1080, 1920, {0, 0, 1080, 1920}},
                                           LetterboxCase{"square", 800, 800, {175, 0, 450, 800}},
                                           LetterboxCase{"landscapeMonitor", 1920, 1080, {656, 0, 608, 1080}},
                                           LetterboxCase{"tallPhone", 1080, 2340, {0, 210, 1080, 1920}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointerInLetterbox, MapsCornersOfThePictureAndFallsOutsideOnTheBars) {
    const bp::RectI picture{175, 0, 450, 800};
    // Output y runs down and screen y runs up, so the picture's bottom left corner (175, 800)
    // becomes the origin.
    EXPECT_EQ(bp::outputToScreen({175, 800}, picture), (bp::Vec2{0, 0}));
    EXPECT_EQ(bp::outputToScreen({625, 0}, picture), (bp::Vec2{450, 800}));
    // A point on the left bar gives 100 - 175 = -75.
    EXPECT_LT(bp::outputToScreen({100, 400}, picture).x, 0);
    const bp::RectI tall{0, 210, 1080, 1920};
    EXPECT_EQ(bp::outputToScreen({540, 210}, tall), (bp::Vec2{540, 1920}));
}

}  // namespace
}  // namespace inputtest
