// A frame covered by an opaque picture of the whole screen (the loading
// picture) paints only the cover and readies what it hides; anything less
// than a whole, opaque, unclipped cover leaves what is beneath painted.
#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace rendertest {
namespace {

using bp::Color;
using bp::Color32;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Alpha is not compared. The channels are promoted to int before subtracting, so a smaller first
// value gives a negative difference and does not wrap.
bool near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class Cover : public RenderTest {
protected:
    // A red picture scaled into the bottom-left corner, then what lies over it.
    void drawUnder(const std::function<void(bp::Renderer&)>& over) {
        // Both draws go into one overlay of one frame, the sprite first, so that over can hide it.
        drawWith([&](bp::Renderer& r) {
            r.drawSprite(corner, {0, 0, 20, 20});
            over(r);
        });
    }
    // A new texture for each test, not uploaded until it is drawn or readied, which lets the
    // upload count start from nothing.
    const bp::Sprite corner{solidTexture(8, 8, kRed)};
    const bp::Vec2 inCorner{10, 10};
};

TEST_F(Cover, AWholeOpaqueCoverShowsAloneAndReadiesWhatItHides) {
    drawUnder([](bp::Renderer& r) { r.drawRect({0, 0, 90, 160}, Color{0, 0, 1, 1}); });
    EXPECT_TRUE(near(target.pixelAtScreen(inCorner), kBlue));
    // A rectangle brings no texture of its own, so the count of 1 can only be the red picture.
    EXPECT_EQ(target.renderer().uploadedTextureCount(), 1u) << "the hidden picture is uploaded ahead";

    drawUnder([](bp::Renderer&) {});
    EXPECT_TRUE(near(target.pixelAtScreen(inCorner), kRed)) << "uncovered, it shows";
}

TEST_F(Cover, AnythingLessThanAWholeOpaqueCoverLeavesWhatIsBeneathPainted) {
    const bp::Sprite opaque{solidTexture(4, 4, kBlue)};
    drawWith([&](bp::Renderer& r) { r.drawSprite(opaque, {40, 40, 4, 4}); });  // uploaded, so known to be opaque
    struct Case {
        const char* name;
        std::function<void(bp::Renderer&)> over;
    };
    // Each case must leave red at (10, 10): the short rectangle starts at x 15, the clip at 30, a
    // quarter turn of 90 x 160 no longer fills the screen, and a square kept to its shape covers
    // only y 35 to 125.
    const Case cases[] = {
        {"see-through",
         [](bp::Renderer& r) {
             r.drawRect({0, 0, 90, 160}, Color{0, 0, 1, 0.5f});
         }},
        {"short of the corner",
         [](bp::Renderer& r) {
             r.drawRect({15, 0, 75, 160}, Color{0, 0, 1, 1});
         }},
        {"clipped away from the corner",
         [](bp::Renderer& r) {
             r.pushClip({30, 30, 60, 130});
             r.drawRect({0, 0, 90, 160}, Color{0, 0, 1, 1});
             r.popClip();
         }},
        {"turned picture",
         [&](bp::Renderer& r) {
             r.drawSprite(opaque, {0, 0, 90, 160}, Color::white(), {.rotation = 90});
         }},
        {"picture kept to its shape",
         [&](bp::Renderer& r) {
             r.drawSprite(opaque, {0, 0, 90, 160}, Color::white(), {.preserveAspect = true});
         }},
    };
    for (const Case& c : cases) {
        drawUnder(c.over);
        const Color32 seen = target.pixelAtScreen(inCorner);
        // Half-opaque blue over red leaves about 127 of red, so the bound of 100 admits both that
        // and the full 255 of an untouched corner.
        EXPECT_GT(seen.r, 100) << c.name << ": the red corner is painted (" << int(seen.r) << " " << int(seen.g) << " "
                               << int(seen.b) << ")";
    }
    // And a whole opaque picture covers like a rectangle.
    drawUnder([&](bp::Renderer& r) { r.drawSprite(opaque, {0, 0, 90, 160}); });
    EXPECT_TRUE(near(target.pixelAtScreen(inCorner), kBlue));
}

TEST_F(Cover, ASceneBeingActivatedIsReadiedUnderTheCoverBeforeItShows) {
    auto& renderer = target.renderer();
    // As a system the renderer draws within engine->frame, so loading and drawing advance
    // together.
    engine->addSystem(&renderer);
    renderer.addOverlay(100, [](bp::Renderer& r) { r.drawRect({0, 0, 90, 160}, Color{0, 0, 1, 1}); });
    auto& scenes = engine->scenes();
    scenes.setSynchronousDecoding(true);
    scenes.setStagedActivation(true);
    scenes.registerScene("Next", {{}, [picture = solidTexture(8, 8, kRed)](bp::Scene&) {
                                      bp::Object::create("Main Camera").add<bp::Camera>();
                                      auto& piece = bp::Object::create("Piece").add<bp::SpriteRenderer>();
                                      piece.sprite = std::make_shared<bp::Sprite>(picture);
                                      piece.size = bp::Vec2{4, 4};
                                  }});
    auto load = scenes.loadAsync("Next");
    // Stops at whichever comes first, the upload or the end of the load; the checks below then
    // tell which it was. The limit of 100 frames keeps a stuck load from hanging the test.
    for (int frame = 0; frame < 100 && !load->isDone() && renderer.uploadedTextureCount() == 0; ++frame)
        engine->frame(1.0f / 60);
    EXPECT_EQ(renderer.uploadedTextureCount(), 1u);
    EXPECT_FALSE(load->isDone()) << "its world was readied before the scene became active";
    EXPECT_TRUE(near(target.pixelAtScreen({45, 80}), kBlue)) << "under the cover";
    // The fixture destroys target before engine, so the engine would otherwise be left with a
    // pointer to a dead renderer.
    engine->removeSystem(&renderer);
}

}  // namespace
}  // namespace rendertest
