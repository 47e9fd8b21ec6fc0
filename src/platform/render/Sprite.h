#pragma once
// A picture, or a rectangle of one, with a pivot and a scale in pixels per
// world unit. Loaded by resource path ("character/idolA") once the picture
// decoders are registered.
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Transform.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace bp {

// Pixels kept unscaled at each edge when a sprite is drawn sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // The whole texture, pivot at the centre.
    explicit Sprite(std::shared_ptr<const Texture> texture);
    Sprite(std::shared_ptr<const Texture> texture, RectI rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {});

    const Texture& texture() const { return *texture_; }
    const std::shared_ptr<const Texture>& sharedTexture() const { return texture_; }
    RectI rect() const { return rect_; }
    // 0..1 within the rect, from its bottom left.
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }

    // The resource path the picture was loaded from, without extension
    // ("TextImage/English/tap"); empty for a sprite made in code.
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

    Vec2 pixelSize() const { return {float(rect_.width), float(rect_.height)}; }
    Vec2 worldSize() const { return pixelSize() * (1.0f / pixelsPerUnit_); }

private:
    std::shared_ptr<const Texture> texture_;
    RectI rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
    std::string resourcePath_;
};

// Registers the ".png" decoders for Texture and Sprite with Resources.
void registerPictureDecoders();

}  // namespace bp
