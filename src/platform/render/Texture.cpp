#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace bp {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width < 0 || height < 0 || pixels_.size() != std::size_t(width) * std::size_t(height) * 4)
        throw std::invalid_argument("texture pixels do not match its size");
}

std::shared_ptr<const Texture> Texture::decode(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return nullptr;
    }
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowBytes * std::size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* begin = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch;
        pixels.insert(pixels.end(), begin, begin + rowBytes);
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<const Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

Color32 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = pixels_.data() + (std::size_t(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace bp
