#include "platform/app/PixelCapture.h"

#include <SDL_image.h>

#include "platform/core/Log.h"

namespace bp {

bool saveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
    Log::error("cannot save " + file.string() + ": " + IMG_GetError());
    return false;
}

}  // namespace bp
