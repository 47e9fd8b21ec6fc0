/*
 * Gives a Renderer a surface in memory to draw into, then reads the result back as single pixels
 * or a PNG. Lookups build on each other: a reference position is scaled to a screen position,
 * which becomes a row and column of the surface.
 */
#include "platform/app/OffscreenTarget.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

#include "platform/app/PixelCapture.h"
#include "platform/render/Screen.h"

namespace bp {

struct OffscreenTarget::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;

    // The Renderer goes before the SDL renderer it was built on, and that before the surface it
    // draws into.
    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenTarget::OffscreenTarget(int width, int height) : impl_(std::make_unique<Impl>()) {
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl_->surface) throw std::runtime_error(std::string("off-screen surface: ") + SDL_GetError());
    impl_->sdl = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->sdl) throw std::runtime_error(std::string("off-screen renderer: ") + SDL_GetError());
    impl_->renderer = std::make_unique<Renderer>(impl_->sdl);
}

OffscreenTarget::~OffscreenTarget() = default;

Renderer& OffscreenTarget::renderer() { return *impl_->renderer; }
int OffscreenTarget::width() const { return impl_->surface->w; }
int OffscreenTarget::height() const { return impl_->surface->h; }

Color32 OffscreenTarget::pixel(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    // Rows lie pitch bytes apart, which can be more than four times the width.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch;
    Color32 c;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Color32 OffscreenTarget::pixelAtScreen(Vec2 screen) const {
    const RectI view = impl_->renderer->viewport();
    // Flips y: in a viewport 1920 high at y 0, screen y 0 reads row 1919, the bottom one.
    return pixel(view.x + int(std::floor(screen.x)), view.y + view.height - 1 - int(std::floor(screen.y)));
}

Color32 OffscreenTarget::pixelAtReference(Vec2 reference) const {
    const RectI view = impl_->renderer->viewport();
    return pixelAtScreen({reference.x * float(view.width) / Screen::kReferenceSize.x,
                          reference.y * float(view.height) / Screen::kReferenceSize.y});
}

bool OffscreenTarget::savePng(const std::filesystem::path& file) const { return saveSurfacePng(impl_->surface, file); }

}  // namespace bp
