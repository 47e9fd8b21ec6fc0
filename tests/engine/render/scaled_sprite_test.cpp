// A sprite drawn at the same scaled size frame after frame looks the same
// every frame as the first time, and one whose size changes each frame
// looks as if drawn fresh.
#include "RenderFixture.h"

namespace rendertest {
namespace {

using bp::Color;
using bp::Color32;

// Every pixel a different colour, with alpha falling to the right when
// seeThrough is set.
std::shared_ptr<const bp::Texture> gradient(int w, int h, bool seeThrough) {
    // Pixels go in row by row as four bytes each, red, green, blue, alpha. At 16 wide, red climbs
    // from 0 to 239 and see-through alpha falls from 255 to 68 (255 - 15 * 200 / 16), so even the
    // last column still adds colour when blended.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(), {std::uint8_t(x * 255 / w), std::uint8_t(y * 255 / h), 90,
                                 std::uint8_t(seeThrough ? 255 - x * 200 / w : 255)});
    return std::make_shared<const bp::Texture>(w, h, std::move(px));
}

// Row by row from y = 0, so the pixel at x, y has the index y * width + x. firstDifference turns
// an index back into a place and relies on this order.
std::vector<Color32> pixels(const bp::OffscreenTarget& target) {
    std::vector<Color32> all;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) all.push_back(target.pixel(x, y));
    return all;
}

// Where two pictures of 90 x 160 first differ, or "same".
std::string firstDifference(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    // The place comes from the index with a fixed width of 90: index 185 reads as 5, 2. Pictures
    // of another width would still be compared correctly, but the place named would be wrong.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return "differ at " + std::to_string(i % 90) + ", " + std::to_string(i / 90) + ": " +
                   std::to_string(a[i].r) + " " + std::to_string(a[i].g) + " " + std::to_string(a[i].b) + " vs " +
                   std::to_string(b[i].r) + " " + std::to_string(b[i].g) + " " + std::to_string(b[i].b);
    // Reached only when the shared part is equal, so a picture that is merely cut short is not
    // taken for the same.
    return a.size() == b.size() ? "same" : "sizes differ";
}

// The whole picture after drawing fn once on a target of its own.
std::vector<Color32> drawnFresh(int width, int height, const std::function<void(bp::Renderer&)>& fn) {
    // A new target brings a renderer that has drawn nothing yet, so the result cannot depend on
    // the frames the fixture's own target has already shown.
    bp::OffscreenTarget fresh(width, height);
    auto id = fresh.renderer().addOverlay(0, fn);
    fresh.renderer().draw();
    fresh.renderer().removeOverlay(id);
    return pixels(fresh);
}

// One way of placing the sprite on the 90 x 160 screen. The rect is in screen units with y up and
// may have fractions or reach past the edges; the tint's alpha makes the whole sprite see-through.
struct ScaledCase {
    const char* name;
    bool seeThrough;
    bp::RectI part;  // of the 16 x 12 picture; empty for all of it
    bp::RectF rect;
    Color tint;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const ScaledCase& c, std::ostream* os) { *os << c.name; }

class ScaledSprite : public RenderTest, public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(ScaledSprite, LaterFramesMatchTheFirst) {
    const ScaledCase& c = GetParam();
    auto picture = gradient(16, 12, c.seeThrough);
    const bp::Sprite sprite = c.part.width > 0 ? bp::Sprite(picture, c.part) : bp::Sprite(picture);
    auto draw = [&](bp::Renderer& r) {
        // An opaque ground under the sprite gives the see-through cases a known colour to blend
        // with, the same in each frame.
        r.drawRect({0, 0, 90, 160}, Color{0.2f, 0.6f, 0.3f, 1});
        r.drawSprite(sprite, c.rect, c.tint);
    };
    drawWith(draw);
    const auto first = pixels(target);
    // Each later frame is held against the first, not against the one before it, so a small drift
    // that adds up from frame to frame cannot slip through.
    for (int frame = 2; frame <= 5; ++frame) {
        drawWith(draw);
        EXPECT_EQ(firstDifference(pixels(target), first), "same") << "frame " << frame;
    }
}

// The rows cover fractional corners, shrinking, tints, both sources of alpha, a part of the
// picture and clipping. The last two leave the 90 x 160 screen: one starts at -13.4, -9.2, the
// other ends at 110.5, 175.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledSprite,
    ::testing::Values(ScaledCase{"Enlarged", false, {}, {10.3f, 20.6f, 61.7f, 45.2f}, Color::white()},
                      ScaledCase{"Shrunk", false, {}, {3, 4, 11, 7}, Color::white()},
                      ScaledCase{"Tinted", false, {}, {10, 20, 37, 29}, Color{1, 0.5f, 0.2f, 1}},
                      ScaledCase{"HalfOpacity", false, {}, {10, 20, 37, 29}, Color{1, 1, 1, 0.5f}},
                      ScaledCase{"OwnAlpha", true, {}, {10, 20, 37, 29}, Color{0.8f, 1, 1, 0.8f}},
                      ScaledCase{"PartOfThePicture", false, {4, 2, 8, 6}, {10, 20, 37, 29}, Color::white()},
                      ScaledCase{"HangingOverTheEdges", true, {}, {-13.4f, -9.2f, 47, 33}, Color::white()},
                      ScaledCase{"HangingOverTheTopRight", false, {}, {70.5f, 140.5f, 40, 35}, Color::white()}),
    [](const auto& info) { return std::string(info.param.name); });

// A TEST_F on the parameterised fixture runs once, outside the case table, so GetParam must not be
// called in it.
TEST_F(ScaledSprite, EachQuarterOfThePictureFillsItsQuarterOfTheRect) {
    const Color32 quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The row half adds 0 or 2 and the column half 0 or 1: x = 5, y = 1 gives 1, the green
            // top right quarter. Texture rows count downwards, hence 0 for the small y.
            const Color32 c = quarters[(y < 4 ? 0 : 2) + (x < 4 ? 0 : 1)];
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    const bp::Sprite sprite(std::make_shared<const bp::Texture>(8, 8, std::move(px)));
    const Color32 black{0, 0, 0, 255};
    for (int frame = 1; frame <= 3; ++frame) {
        drawWith([&](bp::Renderer& r) { r.drawSprite(sprite, {10, 10, 40, 60}); });
        // Offsets count from the rect's lower left corner, and the half puts the sample in the
        // middle of a pixel: at(0, 0) reads screen 10.5, 10.5, the first pixel inside.
        auto at = [&](int x, int y) { return target.pixelAtScreen({10.5f + float(x), 10.5f + float(y)}); };
        // Away from the middle lines, where neighbouring quarters blend; screen
        // y is up, so the picture's top half is the rect's upper half.
        for (int y : {0, 10, 19, 40, 50, 59})
            for (int x : {0, 6, 12, 28, 34, 39})
                ASSERT_EQ(at(x, y), quarters[(y < 30 ? 2 : 0) + (x < 20 ? 0 : 1)])
                    << "frame " << frame << " at " << x << ", " << y;
        // The rect is 60 high, so offsets 0 to 59 lie inside, and -1 and 60 are the first rows
        // outside. They must stay black, or the sprite has spilled over its edge.
        for (int i : {0, 20, 39}) {
            EXPECT_EQ(at(i, -1), black) << "frame " << frame;
            EXPECT_EQ(at(i, 60), black) << "frame " << frame;
        }
        // The same for the sides: the rect is 40 wide, so -1 and 40 are the first columns outside.
        for (int i : {0, 30, 59}) {
            EXPECT_EQ(at(-1, i), black) << "frame " << frame;
            EXPECT_EQ(at(40, i), black) << "frame " << frame;
        }
    }
}

struct TurnCase {
    const char* name;
    float rotation;  // degrees counter-clockwise
    bool flipX;
    int quarterAt[4];  // the picture's quarter seen at the rect's top left, top right, bottom left, bottom right
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnedSprite : public RenderTest, public ::testing::WithParamInterface<TurnCase> {};

// Quarters: 0 top left red, 1 top right green, 2 bottom left blue, 3 bottom
// right yellow, each frame alike.
TEST_P(TurnedSprite, QuartersLandWhereTheTurnTakesThem) {
    const auto& c = GetParam();
    const Color32 quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Color32 q = quarters[(y < 4 ? 0 : 2) + (x < 4 ? 0 : 1)];
            px.insert(px.end(), {q.r, q.g, q.b, q.a});
        }
    // Eight pixels a side are enough for four flat quarters of 4 x 4; blending happens only near
    // the lines where they meet.
    const bp::Sprite sprite(std::make_shared<const bp::Texture>(8, 8, std::move(px)));
    bp::SpriteDrawOptions options;
    options.rotation = c.rotation;
    options.flipX = c.flipX;
    std::vector<Color32> first;
    for (int frame = 1; frame <= 4; ++frame) {
        // The rect is square, so a quarter turn about its middle covers the same area, and the
        // four sample points below serve for every angle in the table.
        drawWith([&](bp::Renderer& r) { r.drawSprite(sprite, {20, 40, 40, 40}, Color::white(), options); });
        // Samples at 8 and 32 of 40 lie 12 units from the middle lines, well inside one quarter.
        // Since y is up, 32 is the top row of the expected quarters and 8 the bottom one.
        auto at = [&](float x, float y) { return target.pixelAtScreen({20 + x, 40 + y}); };
        EXPECT_EQ(at(8, 32), quarters[c.quarterAt[0]]) << "frame " << frame;
        EXPECT_EQ(at(32, 32), quarters[c.quarterAt[1]]) << "frame " << frame;
        EXPECT_EQ(at(8, 8), quarters[c.quarterAt[2]]) << "frame " << frame;
        EXPECT_EQ(at(32, 8), quarters[c.quarterAt[3]]) << "frame " << frame;
        // The first frame becomes the reference, so its own comparison on the next line is
        // trivially equal; the check starts to count with frame 2.
        if (frame == 1) first = pixels(target);
        EXPECT_EQ(firstDifference(pixels(target), first), "same") << "frame " << frame;
    }
}

// The flip comes before the turn. Flipped, the rows read 1 0 and 3 2; a quarter turn to the right
// then makes them 3 1 and 2 0, as in the last case. Turning first would give 0 2 and 1 3.
INSTANTIATE_TEST_SUITE_P(Cases, TurnedSprite,
                         ::testing::Values(TurnCase{"Straight", 0, false, {0, 1, 2, 3}},
                                           TurnCase{"Flipped", 0, true, {1, 0, 3, 2}},
                                           TurnCase{"QuarterTurnLeft", 90, false, {1, 3, 0, 2}},
                                           TurnCase{"HalfTurn", 180, false, {3, 2, 1, 0}},
                                           TurnCase{"FlippedThenTurnedRight", -90, true, {3, 1, 2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaledSprite, SizeChangingEveryFrameDrawsAsIfFresh) {
    const bp::Sprite sprite(gradient(16, 12, true));
    // The widths are 20, 27.5, 35 and 42.5 in turn, each drawn three times in the 12 frames and
    // never twice running.
    for (int frame = 0; frame < 12; ++frame) {
        // Sizes repeat after a few frames, so some are drawn from a copy.
        const float size = 20 + float(frame % 4) * 7.5f;
        auto draw = [&](bp::Renderer& r) {
            r.drawRect({0, 0, 90, 160}, Color{0.1f, 0.1f, 0.4f, 1});
            r.drawSprite(sprite, {5.5f, 30.25f, size, size * 1.3f}, Color{1, 1, 1, 0.9f});
        };
        drawWith(draw);
        // With the size changing there is no first frame to compare with, so the same drawing is
        // made on a new target each time and serves as the reference.
        EXPECT_EQ(firstDifference(pixels(target), drawnFresh(90, 160, draw)), "same") << "frame " << frame;
    }
}

}  // namespace
}  // namespace rendertest
