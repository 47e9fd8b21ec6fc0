#include "platform/render/ScaledCopies.h"

#include <functional>

namespace bp {
namespace {

// A size asked for once is remembered this many frames.
constexpr long kRepeatFrames = 3;
// The made copies hold at most this many pixels together (16 MB).
constexpr std::size_t kMaxPixels = std::size_t(4) << 20;

std::size_t area(int width, int height) { return std::size_t(width) * std::size_t(height); }

// Scaled the way the software renderer stretches the uploads, which are
// filtered linearly: the whole picture in the blitters' format, the part
// stretched out of it.
SDL_Texture* makeCopy(SDL_Renderer* out, const Texture& picture, SDL_Rect src, int width, int height) {
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (whole && scaled) {
        SDL_ConvertPixels(picture.width(), picture.height(), SDL_PIXELFORMAT_RGBA32, picture.pixels().data(), picture.width() * 4,
                          SDL_PIXELFORMAT_ARGB8888, whole->pixels, whole->pitch);
        if (SDL_SoftStretchLinear(whole, &src, scaled, nullptr) == 0)
            texture = SDL_CreateTexture(out, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (texture) SDL_UpdateTexture(texture, nullptr, scaled->pixels, scaled->pitch);
    }
    SDL_FreeSurface(whole);
    SDL_FreeSurface(scaled);
    return texture;
}

}  // namespace

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const Texture*>{}(k.picture);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 31 + std::hash<int>{}(v);
    return h;
}

ScaledCopies::~ScaledCopies() {
    for (auto& [key, copy] : copies_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* ScaledCopies::find(SDL_Renderer* out, const Texture& picture, SDL_Rect src, int width, int height, long frame) {
    if (width <= 0 || height <= 0 || area(width, height) > kMaxPixels) return nullptr;
    if (src.x < 0 || src.y < 0 || src.x + src.w > picture.width() || src.y + src.h > picture.height()) return nullptr;
    const Key key{&picture, src.x, src.y, src.w, src.h, width, height};
    auto [it, added] = copies_.try_emplace(key, Copy{nullptr, frame});
    if (added) return nullptr;
    it->second.lastFrame = frame;
    if (it->second.texture) return it->second.texture;
    makeRoomFor(area(width, height));
    it->second.texture = makeCopy(out, picture, src, width, height);
    if (it->second.texture) pixels_ += area(width, height);
    return it->second.texture;
}

void ScaledCopies::makeRoomFor(std::size_t pixels) {
    while (pixels_ + pixels > kMaxPixels) {
        auto oldest = copies_.end();
        for (auto it = copies_.begin(); it != copies_.end(); ++it)
            if (it->second.texture && (oldest == copies_.end() || it->second.lastFrame < oldest->second.lastFrame)) oldest = it;
        if (oldest == copies_.end()) return;
        SDL_DestroyTexture(oldest->second.texture);
        pixels_ -= area(oldest->first.width, oldest->first.height);
        copies_.erase(oldest);
    }
}

void ScaledCopies::forget(const Texture* picture) {
    std::erase_if(copies_, [&](auto& item) {
        if (item.first.picture != picture) return false;
        if (item.second.texture) {
            SDL_DestroyTexture(item.second.texture);
            pixels_ -= area(item.first.width, item.first.height);
        }
        return true;
    });
}

void ScaledCopies::sweep(long frame) {
    std::erase_if(copies_, [frame](auto& item) { return !item.second.texture && frame - item.second.lastFrame > kRepeatFrames; });
}

}  // namespace bp
