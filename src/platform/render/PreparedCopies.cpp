/*
 * Builds ready-to-copy textures from a picture's upload and caches them by picture and look. make
 * runs the steps in order: read and stretch the part, tint it, turn it, then put the result in a
 * static texture. find serves the cache and fills it through make, after makeRoomFor has dropped
 * the copies drawn longest ago. copies_ and pixels_ must change together, so whatever removes a
 * made copy also destroys its texture and subtracts its area.
 */
#include "platform/render/PreparedCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

namespace bp {
namespace {

// A look asked for once is remembered this many frames.
constexpr long kRepeatFrames = 3;
// The kept copies hold at most this many pixels together (16 MB).
constexpr std::size_t kMaxPixels = std::size_t(4) << 20;

// Widened before multiplying, so large sides do not overflow int. A negative side would become a
// huge number, which is why find rejects sizes below 1 first.
std::size_t area(int width, int height) { return std::size_t(width) * std::size_t(height); }

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface newSurface(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
}

// Steps by pitch, in bytes, because a surface's rows may be padded beyond width * 4.
std::uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// The part, read from the upload, stretched the way the renderer stretches
// (linearly filtered).
Surface scaledPart(SDL_Texture* upload, const CopyLook& look) {
    const RectI& part = look.part;
    Surface cropped = newSurface(part.width, part.height);
    const SDL_Rect rect{part.x, part.y, part.width, part.height};
    void* pixels = nullptr;
    int pitch = 0;
    // Only a streaming texture can be locked. A failed lock gives an empty surface, which make
    // turns into a copy without a texture.
    if (!cropped || SDL_LockTexture(upload, &rect, &pixels, &pitch) != 0) return {nullptr, &SDL_FreeSurface};
    // Row by row, since the locked memory and the surface can have different pitches.
    for (int y = 0; y < part.height; ++y)
        std::memcpy(row(cropped.get(), y), static_cast<const std::uint8_t*>(pixels) + std::size_t(y) * pitch,
                    std::size_t(part.width) * 4);
    SDL_UnlockTexture(upload);
    if (look.width == part.width && look.height == part.height) return cropped;
    Surface scaled = newSurface(look.width, look.height);
    // A nonzero result means the stretch failed; dropping the surface keeps unfilled pixels from
    // being used.
    if (scaled && SDL_SoftStretchLinear(cropped.get(), nullptr, scaled.get(), nullptr) != 0) scaled.reset();
    return scaled;
}

// Multiplies each channel by its tint and divides by 255 with rounding: 200 tinted by 128 is
// (25600 + 127) / 255 = 100. The order of m follows the shifts in an ARGB8888 pixel, blue lowest
// and alpha highest.
void tint(SDL_Surface* s, const CopyLook& look) {
    // The AND of four bytes is 255 only when all four are, so a white, full tint costs nothing.
    if ((look.r & look.g & look.b & look.a) == 255) return;
    const std::uint32_t m[4] = {look.b, look.g, look.r, look.a};
    for (int y = 0; y < s->h; ++y) {
        std::uint32_t* p = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= ((((p[x] >> (8 * c)) & 0xff) * m[c] + 127) / 255) << (8 * c);
            p[x] = out;
        }
    }
}

// Rotated about the look's centre and flipped within its rect, sampled
// bilinearly with the colours weighted by their alpha, so edges fade out
// instead of darkening.
Surface turned(SDL_Surface* src, const CopyLook& look, int& left, int& top) {
    const double radians = look.angle * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    const double cx = look.centreX, cy = look.centreY;
    const int w = src->w, h = src->h;
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    // Turns the four corners to find the box the result needs. A 100 by 50 picture turned 90
    // degrees about (50, 25) spans x 25 to 75 and y -25 to 75, so left is 25, top is -25 and the
    // surface is 50 by 100.
    for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
        const double px = cx + c * (x - cx) - s * (y - cy), py = cy + s * (x - cx) + c * (y - cy);
        minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    // Rounded inward by a hair, so an unturned rect keeps its size.
    left = int(std::floor(minX + 1e-6));
    top = int(std::floor(minY + 1e-6));
    Surface out = newSurface(int(std::ceil(maxX - 1e-6)) - left, int(std::ceil(maxY - 1e-6)) - top);
    if (!out) return out;
    // Adds one source pixel to the sum, its colour weighted by alpha. Pixels outside the source
    // add nothing, which lowers the summed alpha along the edges.
    auto tap = [&](int x, int y, double weight, double sum[4]) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const std::uint32_t p = row(src, y)[x];
        const double a = double(p >> 24) * weight;
        sum[0] += double(p & 0xff) * a, sum[1] += double((p >> 8) & 0xff) * a, sum[2] += double((p >> 16) & 0xff) * a,
            sum[3] += a;
    };
    for (int y = 0; y < out->h; ++y) {
        std::uint32_t* dst = row(out.get(), y);
        for (int x = 0; x < out->w; ++x) {
            // Works backwards from each output pixel's centre to its source point, so the result
            // has no holes.
            const double dx = left + x + 0.5 - cx, dy = top + y + 0.5 - cy;
            double u = cx + c * dx + s * dy, v = cy - s * dx + c * dy;
            // Flips come after the rotation is undone, so they mirror the source about its own
            // middle, whatever the rotation centre.
            if (look.flipX) u = w - u;
            if (look.flipY) v = h - v;
            // Moves from pixel edges to pixel centres: u = 10 becomes 9.5, an even mix of columns
            // 9 and 10.
            u -= 0.5, v -= 0.5;
            const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
            const double fx = u - x0, fy = v - y0;
            double sum[4] = {0, 0, 0, 0};
            tap(x0, y0, (1 - fx) * (1 - fy), sum);
            tap(x0 + 1, y0, fx * (1 - fy), sum);
            tap(x0, y0 + 1, (1 - fx) * fy, sum);
            tap(x0 + 1, y0 + 1, fx * fy, sum);
            // Nothing visible was hit; this also avoids dividing by zero below.
            if (sum[3] <= 0) {
                dst[x] = 0;
                continue;
            }
            // Takes the alpha weight out again. One opaque red pixel at weight 0.5, with nothing
            // beside it, gives red 255 and alpha 128.
            auto channel = [&](int i) { return std::uint32_t(std::clamp(std::lround(sum[i] / sum[3]), 0L, 255L)); };
            dst[x] = channel(0) | channel(1) << 8 | channel(2) << 16 |
                     std::uint32_t(std::clamp(std::lround(sum[3]), 0L, 255L)) << 24;
        }
    }
    return out;
}

bool opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const std::uint32_t* p = row(s, y);
        for (int x = 0; x < s->w; ++x)
            if ((p[x] >> 24) != 255) return false;
    }
    return true;
}

}  // namespace

// Covers the fields that == compares. An angle of -0.0 equals 0.0, and std::hash gives both the
// same value, so an unturned look finds its entry either way.
std::size_t PreparedCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const Texture*>{}(k.picture);
    const CopyLook& l = k.look;
    for (int v : {l.part.x, l.part.y, l.part.width, l.part.height, l.width, l.height, l.centreX, l.centreY,
                  int(l.flipX) | int(l.flipY) << 1, int(l.r) | int(l.g) << 8 | int(l.b) << 16 | int(l.a) << 24})
        h = h * 31 + std::hash<int>{}(v);
    return h * 31 + std::hash<double>{}(l.angle);
}

// Must run while the SDL renderer that made the textures still exists.
PreparedCopies::~PreparedCopies() {
    for (auto& [key, kept] : copies_)
        if (kept.copy.texture) SDL_DestroyTexture(kept.copy.texture);
}

// A failure at any step returns a copy whose texture is null; callers test that. x and y stay 0
// unless the picture is turned or flipped.
PreparedCopy PreparedCopies::make(SDL_Renderer* out, SDL_Texture* upload, const CopyLook& look) {
    PreparedCopy copy;
    Surface surface = scaledPart(upload, look);
    if (!surface) return copy;
    tint(surface.get(), look);
    if (look.angle != 0 || look.flipX || look.flipY) surface = turned(surface.get(), look, copy.x, copy.y);
    if (!surface || surface->w <= 0 || surface->h <= 0) return copy;
    copy.texture = SDL_CreateTexture(out, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (!copy.texture) return copy;
    SDL_UpdateTexture(copy.texture, nullptr, surface->pixels, surface->pitch);
    // Plain copies are far cheaper than blending for the software renderer.
    copy.opaque = opaque(surface.get());
    SDL_SetTextureBlendMode(copy.texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy.width = surface->w;
    copy.height = surface->h;
    return copy;
}

const PreparedCopy* PreparedCopies::find(SDL_Renderer* out, const Texture& picture, SDL_Texture* upload,
                                         const CopyLook& look, long frame) {
    // One look may take a quarter of the room: 1024 by 1024 just fits, 1920 by 1080 does not.
    if (look.width <= 0 || look.height <= 0 || area(look.width, look.height) > kMaxPixels / 4) return nullptr;
    // The entry starts without a texture, and firstFrame is never changed afterwards. Being asked
    // for twice within one frame therefore does not count as a repeat for sweep.
    auto [it, added] = copies_.try_emplace(Key{&picture, look}, Kept{{}, frame, frame});
    it->second.lastFrame = frame;
    if (it->second.copy.texture) return &it->second.copy;
    const PreparedCopy made = make(out, upload, look);
    if (!made.texture) {
        // No empty entry stays behind, so the next call tries again and sweep can rely on a
        // texture being there.
        copies_.erase(it);
        return nullptr;
    }
    makeRoomFor(area(made.width, made.height));  // drops only made copies, never this one
    // The returned pointer lasts until the entry is removed; adding other entries does not move
    // it.
    it->second.copy = made;
    pixels_ += area(made.width, made.height);
    return &it->second.copy;
}

// Drops the least recently drawn copies, repeated or not, until the new one fits. With none left
// to drop it returns, even if the new copy alone exceeds the room.
void PreparedCopies::makeRoomFor(std::size_t pixels) {
    while (pixels_ + pixels > kMaxPixels) {
        auto oldest = copies_.end();
        for (auto it = copies_.begin(); it != copies_.end(); ++it)
            if (it->second.copy.texture && (oldest == copies_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == copies_.end()) return;
        SDL_DestroyTexture(oldest->second.copy.texture);
        pixels_ -= area(oldest->second.copy.width, oldest->second.copy.height);
        copies_.erase(oldest);
    }
}

// Keys hold a bare address, so this must run before a new Texture at that address is looked up, or
// it would get the old picture's copies.
void PreparedCopies::forget(const Texture* picture) {
    std::erase_if(copies_, [&](auto& item) {
        if (item.first.picture != picture) return false;
        if (item.second.copy.texture) {
            SDL_DestroyTexture(item.second.copy.texture);
            pixels_ -= area(item.second.copy.width, item.second.copy.height);
        }
        return true;
    });
}

void PreparedCopies::sweep(long frame) {
    std::erase_if(copies_, [this, frame](auto& item) {
        const Kept& kept = item.second;
        // A look drawn only in frame 10 survives the sweep of frame 13 and goes in that of frame
        // 14.
        if (kept.lastFrame != kept.firstFrame || frame - kept.lastFrame <= kRepeatFrames) return false;
        SDL_DestroyTexture(kept.copy.texture);
        pixels_ -= area(kept.copy.width, kept.copy.height);
        return true;
    });
}

}  // namespace bp
