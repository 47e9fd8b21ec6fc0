// Pictures loaded as sprites: decoding, sharing, caching and release.
#include <array>
#include <fstream>
#include <thread>

#include "RenderFixture.h"

namespace rendertest {
namespace {

using bp::Color32;
using bp::Resources;
using bp::Sprite;
using bp::Texture;

class SpriteLoading : public RenderTest {};

TEST_F(SpriteLoading, DecodesPngIntoAWholePictureSpriteWithDefaults) {
    writePng("character/idol.png", 12, 20, bp::Color::fromBytes(10, 200, 30));
    auto sprite = Resources::load<Sprite>("character/idol");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), (bp::RectI{0, 0, 12, 20}));
    EXPECT_EQ(sprite->pivot(), (bp::Vec2{0.5f, 0.5f}));
    // By default 100 pixels make one world unit, so 12 x 20 pixels measure 0.12 x 0.20.
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 0.12f);
    EXPECT_FLOAT_EQ(sprite->worldSize().y, 0.20f);
    EXPECT_EQ(sprite->texture().pixel(5, 5), (Color32{10, 200, 30, 255}));
    EXPECT_EQ(sprite->resourcePath(), "character/idol") << "loaded with or without its extension";
    EXPECT_EQ(Resources::load<Sprite>("character/idol.png")->resourcePath(), "character/idol");
    EXPECT_EQ(Sprite(sprite->sharedTexture()).resourcePath(), "") << "a sprite made in code has none";
}

TEST_F(SpriteLoading, SpriteSharesTheCachedTextureOfItsPicture) {
    writePng("a.png", 4, 4, bp::Color::white());
    auto sprite = Resources::load<Sprite>("a");
    auto texture = Resources::load<Texture>("a");
    ASSERT_NE(sprite, nullptr);
    // Compares pointers: asking for the picture as a Texture must give the very object the sprite
    // holds, not a second decode.
    EXPECT_EQ(sprite->sharedTexture(), texture);
    EXPECT_EQ(Resources::load<Sprite>("a"), sprite);
}

TEST_F(SpriteLoading, MissingOrBrokenPicturesLoadAsNothing) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(assets / "broken.png") << "not a picture";
    EXPECT_EQ(Resources::load<Sprite>("broken"), nullptr);
    EXPECT_EQ(Resources::load<Sprite>("absent"), nullptr);
}

TEST_F(SpriteLoading, ReleasedOnceNobodyHoldsIt) {
    writePng("b.png", 4, 4, bp::Color::white());
    // Weak pointers watch both objects without keeping them alive. The block below drops the
    // test's own hold, and one releaseUnused() has to free both, even though the sprite itself
    // holds the texture.
    std::weak_ptr<const Sprite> weakSprite;
    std::weak_ptr<const Texture> weakTexture;
    {
        auto sprite = Resources::load<Sprite>("b");
        weakSprite = sprite;
        weakTexture = sprite->sharedTexture();
    }
    Resources::releaseUnused();
    EXPECT_TRUE(weakSprite.expired());
    EXPECT_TRUE(weakTexture.expired());
}

TEST_F(SpriteLoading, DecodesOnAWorkerThreadThenDrawsOnTheMainThread) {
    writePng("bg.png", 8, 8, bp::Color::fromBytes(0, 0, 255));
    // Keeps the preloaded object alive until the load. The worker writes this variable and join()
    // makes the write visible here, so no lock is needed.
    std::shared_ptr<const void> preloaded;
    std::thread worker([&] { preloaded = Resources::preload("bg.png"); });
    worker.join();
    // The name without its extension must find what was preloaded with it.
    auto sprite = Resources::load<Sprite>("bg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(preloaded, sprite);
    drawWith([&](bp::Renderer& r) { r.drawSprite(*sprite, {0, 0, 90, 160}); });
    EXPECT_EQ(target.pixel(45, 80), (Color32{0, 0, 255, 255}));
}

// Once drawn, a picture from a file keeps only its upload; its pixels are
// read again when asked for, and later draws (stretched, tinted) still show it.
TEST_F(SpriteLoading, ADrawnPictureFromAFileStillReadsAndDrawsTheSame) {
    writePng("green.png", 6, 4, bp::Color::fromBytes(0, 200, 0));
    auto sprite = Resources::load<Sprite>("green");
    ASSERT_NE(sprite, nullptr);
    drawWith([&](bp::Renderer& r) { r.drawSprite(*sprite, {0, 0, 6, 4}); });
    EXPECT_EQ(sprite->texture().pixels().size(), 6u * 4u * 4u);
    EXPECT_EQ(sprite->texture().pixel(3, 2), (Color32{0, 200, 0, 255}));
    for (int frame = 0; frame < 3; ++frame) {
        drawWith([&](bp::Renderer& r) { r.drawSprite(*sprite, {10, 10, 60, 40}, bp::Color{1, 1, 1, 0.5f}); });
        // Screen y 30 is picture row 130, the middle of the rect. Half opacity over black takes
        // green from 200 to 100.
        const Color32 seen = target.pixel(40, 160 - 30);
        EXPECT_EQ((std::array<int, 3>{seen.r, seen.g, seen.b}), (std::array<int, 3>{0, 100, 0})) << frame;
    }
}

TEST_F(SpriteLoading, UploadIsFreedAfterItsTextureIsReleased) {
    auto sprite = std::make_shared<Sprite>(solidTexture(4, 4, {255, 0, 0, 255}));
    drawWith([&](bp::Renderer& r) { r.drawSprite(*sprite, {0, 0, 10, 10}); });
    EXPECT_EQ(target.renderer().uploadedTextureCount(), 1u);
    // A second draw reuses the first upload, so the count stays at 1.
    drawWith([&](bp::Renderer& r) { r.drawSprite(*sprite, {0, 0, 10, 10}); });
    EXPECT_EQ(target.renderer().uploadedTextureCount(), 1u);
    // This was the last owner of the sprite and so of its texture. The upload may outlive both
    // until the next draw(), after which the test expects the count to have fallen.
    sprite.reset();
    target.renderer().draw();
    EXPECT_EQ(target.renderer().uploadedTextureCount(), 0u);
}

TEST(SpriteRect, MustLieInsideItsTexture) {
    auto texture = solidTexture(8, 8, {0, 0, 0, 255});
    // A rect may touch the far edge: 4 + 4 is 8, the texture's size. Starting at 5 it would end at
    // 9 and is refused, as are a negative start, a zero fourth argument and a null texture.
    EXPECT_NO_THROW(Sprite(texture, {4, 4, 4, 4}));
    EXPECT_THROW(Sprite(texture, {5, 0, 4, 4}), std::invalid_argument);
    EXPECT_THROW(Sprite(texture, {0, -1, 4, 4}), std::invalid_argument);
    EXPECT_THROW(Sprite(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 0), std::invalid_argument);
    EXPECT_THROW(Sprite(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace rendertest
