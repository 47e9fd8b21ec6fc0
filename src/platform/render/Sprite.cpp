/*
 * Makes sprites as checked views of a shared texture, and registers how a .png becomes a Texture
 * or a Sprite. The sprite decoder asks Resources for the texture under the same key, so it depends
 * on the texture decoder. Bad constructor arguments throw, while a picture whose texture cannot be
 * loaded gives nullptr.
 */
#include "platform/render/Sprite.h"

#include <stdexcept>

#include "platform/res/Resources.h"

namespace bp {

// Null is tested here so that a missing texture reaches the other constructor's throw; the texture
// is copied, not moved, because the rectangle still reads it.
Sprite::Sprite(std::shared_ptr<const Texture> texture)
    : Sprite(texture, RectI{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0}) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture, RectI rect, Vec2 pivot, float pixelsPerUnit, SpriteBorder border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border) {
    if (!texture_) throw std::invalid_argument("a sprite needs a texture");
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 || rect.x + rect.width > texture_->width() ||
        rect.y + rect.height > texture_->height())
        throw std::invalid_argument("sprite rectangle lies outside its texture");
    if (pixelsPerUnit <= 0) throw std::invalid_argument("pixels per unit must be positive");
}

void registerPictureDecoders() {
    Resources::registerDecoder<Texture>({".png"},
                                        [](const std::filesystem::path& file) { return Texture::decode(file); });
    // Registered last, so a scene's listed ".png" assets preload as sprites;
    // the sprite shares the cached texture of the same picture.
    Resources::registerDecoder<Sprite>(
        {".png"}, [](const std::filesystem::path& file) -> std::shared_ptr<const Sprite> {
            // The path below the root, without extension and with forward slashes:
            // character/idolA.png under the root becomes character/idolA.
            auto key = std::filesystem::relative(file, Resources::root()).replace_extension().generic_string();
            auto texture = Resources::load<Texture>(key);
            if (!texture) return nullptr;
            auto sprite = std::make_shared<Sprite>(std::move(texture));
            sprite->setResourcePath(key);
            return sprite;
        });
}

}  // namespace bp
