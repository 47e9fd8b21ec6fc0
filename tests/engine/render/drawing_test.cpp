// What lands in the picture: screen axes, tint and opacity, world order,
// flips, fills, clipping, overlays and letterboxing.
#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace rendertest {
namespace {

using bp::Color;
using bp::Color32;
using bp::Object;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Alpha is left out of the comparison; the default tolerance of 2 allows for rounding when colours
// are blended.
void expectNear(Color32 actual, Color32 expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

class Drawing : public RenderTest {
protected:
    // A camera showing 9 x 16 world units over the 90 x 160 picture: 10 px per unit.
    bp::Camera& addCamera() {
        auto& camera = Object::create("Main Camera").add<bp::Camera>();
        camera.orthographicSize = 8;
        return camera;
    }
    bp::SpriteRenderer& addSprite(const char* name, Color32 color, bp::Vec2 position, float depth = 0, int order = 0) {
        auto& object = Object::create(name);
        object.transform.position = position;
        object.transform.depth = depth;
        auto& sr = object.add<bp::SpriteRenderer>();
        sr.sprite = std::make_shared<bp::Sprite>(solidTexture(20, 20, color));  // 0.2 units at 100 px per unit
        // The set size replaces the picture's own, so at the origin under addCamera the sprite
        // covers 40 x 40 px, from (25, 60) to (65, 100) on the screen.
        sr.size = bp::Vec2{4, 4};
        sr.sortingOrder = order;
        return sr;
    }
};

TEST_F(Drawing, ScreenOriginIsTheBottomLeft) {
    drawWith([](bp::Renderer& r) { r.drawRect({0, 0, 90, 20}, Color{1, 0, 0, 1}); });
    // pixel counts rows from the top while the screen counts y from the bottom, so row 150 of 160
    // lies about 10 px up, inside the 20 px strip.
    expectNear(target.pixel(45, 150), kRed);  // near the bottom of the picture
    expectNear(target.pixel(45, 10), kBlack);
    expectNear(target.pixelAtScreen({45, 5}), kRed);
    expectNear(target.pixelAtReference({540, 200}), kRed);  // 1080 x 1920 onto 90 x 160
    // One picture pixel is 12 reference units: 200 is 16.7 px up and inside the strip, 260 is 21.7
    // px up and above it.
    expectNear(target.pixelAtReference({540, 260}), kBlack);
}

TEST_F(Drawing, TintAndOpacityBlendOverWhatIsBelow) {
    auto white = bp::Sprite(solidTexture(4, 4, {255, 255, 255, 255}));
    auto halfClear = bp::Sprite(solidTexture(4, 4, {0, 0, 255, 128}));
    drawWith([&](bp::Renderer& r) {
        r.drawRect({0, 0, 90, 160}, Color{0, 1, 0, 1});
        r.drawSprite(white, {0, 0, 30, 30}, Color{1, 0, 0, 1});      // tinted red, opaque
        r.drawSprite(white, {30, 0, 30, 30}, Color{1, 0, 0, 0.5f});  // red at half opacity over green
        r.drawSprite(halfClear, {60, 0, 30, 30});                    // the picture's own alpha
        r.drawSprite(white, {0, 60, 30, 30}, Color{1, 1, 1, 0});     // fully transparent: nothing
    });
    expectNear(target.pixelAtScreen({15, 15}), kRed);
    expectNear(target.pixelAtScreen({45, 15}), {128, 127, 0, 255});
    // Alpha 128 of 255 is 0.502, so blue gives 128 and the green below keeps 127.
    expectNear(target.pixelAtScreen({75, 15}), {0, 127, 128, 255});
    expectNear(target.pixelAtScreen({15, 75}), kGreen);
}

struct OrderCase {
    // Used as the test's name suffix, so it has to be unique and made of letters and digits.
    const char* name;
    float redDepth, blueDepth;
    int redOrder, blueOrder;
    Color32 seen;
};

class WorldOrder : public Drawing, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(WorldOrder, FrontmostSpriteIsSeen) {
    const auto& c = GetParam();
    addCamera();
    // Red is created first in each case, so with equal depth and order it lies under blue.
    addSprite("red", kRed, {0, 0}, c.redDepth, c.redOrder);
    addSprite("blue", kBlue, {0, 0}, c.blueDepth, c.blueOrder);
    target.renderer().draw();
    expectNear(target.pixel(45, 80), c.seen);
}

// The sorting order decides first, then the smaller depth, then the later place in the hierarchy.
// In the last case red at depth 5 is behind blue at -5, but its order of 1 puts it on top.
INSTANTIATE_TEST_SUITE_P(Cases, WorldOrder,
                         ::testing::Values(OrderCase{"laterInHierarchyOnTop", 0, 0, 0, 0, kBlue},
                                           OrderCase{"nearerDepthOnTop", -1, 0, 0, 0, kRed},
                                           OrderCase{"fartherDepthBehind", 0, 2, 0, 0, kRed},
                                           OrderCase{"sortingOrderBeatsDepth", 5, -5, 1, 0, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drawing, WorldSpritesSitAtTheirPivotThroughTheCamera) {
    auto& camera = addCamera();
    camera.object().transform.position = {1, 0};
    auto& sr = addSprite("s", kRed, {2, 3});
    // The sprite is replaced to get a pivot at the bottom-left corner, which puts the whole
    // picture up and right of the object's position.
    sr.sprite = std::make_shared<bp::Sprite>(solidTexture(20, 20, kRed), bp::RectI{0, 0, 20, 20}, bp::Vec2{0, 0});
    sr.size = bp::Vec2{1, 1};
    target.renderer().draw();
    // World (2, 3) is screen (45 + 10, 80 + 30); the sprite covers 10 px up and right of it.
    expectNear(target.pixelAtScreen({56, 111}), kRed);
    expectNear(target.pixelAtScreen({54, 111}), kBlack);
    expectNear(target.pixelAtScreen({56, 109}), kBlack);
}

TEST_F(Drawing, HiddenSpritesAreSkipped) {
    addCamera();
    addSprite("disabled", kRed, {0, 0}).enabled = false;
    addSprite("inactive", kGreen, {0, 0}).object().setActive(false);
    addSprite("clear", kBlue, {0, 0}).color.a = 0;
    target.renderer().draw();
    expectNear(target.pixel(45, 80), kBlack);
}

TEST_F(Drawing, NoCameraDrawsNoWorld) {
    addSprite("s", kRed, {0, 0});
    target.renderer().draw();
    expectNear(target.pixel(45, 80), kBlack);
}

TEST_F(Drawing, FlipMirrorsThePicture) {
    auto split = bp::Sprite(splitTexture(8, 8, kRed, kBlue));
    drawWith([&](bp::Renderer& r) {
        r.drawSprite(split, {0, 0, 40, 40});
        bp::SpriteDrawOptions flipped;
        flipped.flipX = true;
        r.drawSprite(split, {50, 0, 40, 40}, Color::white(), flipped);
    });
    expectNear(target.pixelAtScreen({5, 20}), kRed);
    expectNear(target.pixelAtScreen({35, 20}), kBlue);
    // The flipped copy spans x 50 to 90, so its blue half now ends at 70 and red follows.
    expectNear(target.pixelAtScreen({55, 20}), kBlue);
    expectNear(target.pixelAtScreen({85, 20}), kRed);
}

TEST_F(Drawing, NegativeWorldScaleFlipsToo) {
    addCamera();
    auto& sr = addSprite("s", kRed, {0, 0});
    sr.sprite = std::make_shared<bp::Sprite>(splitTexture(8, 8, kRed, kBlue));
    sr.object().transform.scale = {-1, 1};
    target.renderer().draw();
    // The sprite spans x 25 to 65 with its middle at 45; x 30 was in the red half and is blue once
    // mirrored.
    expectNear(target.pixelAtScreen({30, 80}), kBlue);
    expectNear(target.pixelAtScreen({60, 80}), kRed);
}

TEST_F(Drawing, HorizontalFillShowsOnlyTheLeftPart) {
    auto split = bp::Sprite(splitTexture(8, 8, kRed, kBlue));
    drawWith([&](bp::Renderer& r) {
        bp::SpriteDrawOptions half;
        half.fill = bp::FillMethod::Horizontal;
        half.fillAmount = 0.5f;
        r.drawSprite(split, {0, 0, 80, 40}, Color::white(), half);
    });
    // Half of 80 px leaves 40, cut from the picture and not squeezed: x 35 would be blue if the
    // whole picture were fitted into the left part.
    expectNear(target.pixelAtScreen({35, 20}), kRed);
    expectNear(target.pixelAtScreen({45, 20}), kBlack);
}

TEST_F(Drawing, PreserveAspectFitsInsideTheRect) {
    auto square = bp::Sprite(solidTexture(8, 8, kGreen));
    drawWith([&](bp::Renderer& r) {
        bp::SpriteDrawOptions fit;
        fit.preserveAspect = true;
        r.drawSprite(square, {0, 0, 90, 160}, Color::white(), fit);
    });
    expectNear(target.pixelAtScreen({45, 80}), kGreen);
    expectNear(target.pixelAtScreen({45, 30}), kBlack);  // 90 x 90, centred
    expectNear(target.pixelAtScreen({45, 130}), kBlack);
}

TEST_F(Drawing, NestedClipsIntersectAndPopRestores) {
    drawWith([](bp::Renderer& r) {
        r.pushClip({0, 0, 60, 160});
        r.pushClip({30, 0, 60, 80});
        // Both clips hold here: x 0 to 60 and x 30 to 90 meet in 30 to 60, with y below 80.
        r.drawRect({0, 0, 90, 160}, Color{1, 0, 0, 1});
        r.popClip();
        r.drawRect({0, 100, 90, 60}, Color{0, 0, 1, 1});
        r.popClip();
    });
    expectNear(target.pixelAtScreen({45, 40}), kRed);
    expectNear(target.pixelAtScreen({15, 40}), kBlack);  // outside the inner clip
    expectNear(target.pixelAtScreen({75, 40}), kBlack);  // outside the outer clip
    expectNear(target.pixelAtScreen({15, 130}), kBlue);
    expectNear(target.pixelAtScreen({75, 130}), kBlack);  // the outer clip still holds
}

TEST_F(Drawing, AFrameThatShowsWhatTheLastShowedIsNotPainted) {
    auto& r = target.renderer();
    Color colour{1, 0, 0, 1};
    float x = 0;
    // The overlay stays registered and reads x and colour by reference, so later changes reach it
    // at the next draw.
    r.addOverlay(0, [&](bp::Renderer& rr) { rr.drawRect({x, 0, 30, 30}, colour); });
    r.draw();
    EXPECT_TRUE(r.drewLastFrame());
    expectNear(target.pixelAtScreen({15, 15}), kRed);
    r.draw();
    EXPECT_FALSE(r.drewLastFrame()) << "nothing changed";
    expectNear(target.pixelAtScreen({15, 15}), kRed);  // the picture stays

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up: x stays 40 and the colour stays blue through the later turns. The last
    // one alters nothing that is drawn, so only invalidate can cause the repaint. A second draw
    // after each shows that one change repaints one frame.
    for (const Change& change : {Change{"moved", [&] { x = 40; }},
                                 Change{"recoloured",
                                        [&] {
                                            colour = Color{0, 0, 1, 1};
                                        }},
                                 Change{"asked for", [&] { r.invalidate(); }}}) {
        change.make();
        r.draw();
        EXPECT_TRUE(r.drewLastFrame()) << change.what;
        r.draw();
        EXPECT_FALSE(r.drewLastFrame()) << change.what << ", then still";
    }
    // The rectangle now spans x 40 to 70; its old place was cleared and not kept from the earlier
    // frame.
    expectNear(target.pixelAtScreen({55, 15}), kBlue);
    expectNear(target.pixelAtScreen({15, 15}), kBlack);
}

TEST_F(Drawing, OverlaysDrawInOrderOverTheWorld) {
    addCamera().backgroundColor = Color{0, 1, 0, 1};
    auto& r = target.renderer();
    std::vector<int> order;
    // Added before the overlay of order 1, so the result shows sorting by order and not by time of
    // adding.
    r.addOverlay(2, [&](bp::Renderer& rr) {
        order.push_back(2);
        rr.drawRect({0, 0, 90, 80}, Color{0, 0, 1, 1});
    });
    const auto removed = r.addOverlay(0, [&](bp::Renderer&) { order.push_back(-1); });
    r.addOverlay(1, [&](bp::Renderer& rr) {
        order.push_back(1);
        rr.drawRect({0, 0, 90, 160}, Color{1, 0, 0, 1});
    });
    r.removeOverlay(removed);
    r.draw();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    expectNear(target.pixelAtScreen({45, 40}), kBlue);
    expectNear(target.pixelAtScreen({45, 120}), kRed);
}

TEST_F(Drawing, LetterboxStaysBlackOutsideTheViewport) {
    bp::OffscreenTarget wide(200, 160);
    // (200 - 90) / 2 = 55, so the viewport is centred with a 55 px bar on each side.
    wide.renderer().setViewport({55, 0, 90, 160});
    auto& camera = addCamera();
    camera.backgroundColor = Color{0, 1, 0, 1};
    wide.renderer().draw();
    expectNear(wide.pixel(10, 80), kBlack);
    expectNear(wide.pixel(100, 80), kGreen);
    expectNear(wide.pixel(190, 80), kBlack);
    // Screen coordinates start at the viewport's corner, so (0, 0) is picture column 55 and not
    // the black bar.
    expectNear(wide.pixelAtScreen({0, 0}), kGreen);
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

TEST(CurrentRenderer, IsTheNewestAliveAndFallsBackWhenItGoes) {
    bp::OffscreenTarget main(18, 32);
    {
        bp::OffscreenTarget picture(4, 4);
        EXPECT_EQ(bp::Renderer::current(), &picture.renderer());
    }
    // The inner target ended with its scope, so current goes back to the older one still alive.
    EXPECT_EQ(bp::Renderer::current(), &main.renderer());
    // This test has no fixture whose TearDown puts the screen size back, so it does so itself for
    // the tests after it.
    bp::Screen::setSize(1080, 1920);
}

}  // namespace
}  // namespace rendertest
