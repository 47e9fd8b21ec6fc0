#include "platform/app/PixelCapture.h"

#include <SDL_image.h>

#include "platform/core/Log.h"

namespace bp {

// A picture of the screen is opaque, whatever alpha the read-back gave.
bool saveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file) {
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    const bool saved = opaque && IMG_SavePNG(opaque, file.string().c_str()) == 0;
    if (opaque) SDL_FreeSurface(opaque);
    if (!saved) Log::error("cannot save " + file.string() + ": " + IMG_GetError());
    return saved;
}

}  // namespace bp
