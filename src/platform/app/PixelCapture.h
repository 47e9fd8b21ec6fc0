#pragma once
// Private to the backends: saving a picture of the screen as PNG.
#include <SDL.h>

#include <filesystem>

namespace bp {

bool saveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace bp
