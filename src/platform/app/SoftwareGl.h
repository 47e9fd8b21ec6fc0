#pragma once
// Recognises a GL that rasterises on the processor itself (Mesa's llvmpipe,
// softpipe and swrast, as in a virtual machine or a remote desktop), where
// SDL's own software renderer is cheaper.
#include <string>
#include <string_view>

struct SDL_Renderer;

namespace bp {

// From the GL_RENDERER string.
bool isSoftwareRasteriser(std::string_view glRenderer);
// The GL_RENDERER string of a GL-based SDL renderer; empty for any other.
std::string glRendererOf(SDL_Renderer* renderer);
// The GL_RENDERER string of the display's GL, read in a hidden window of a
// child process; empty without GL.
std::string probeGlRenderer();

}  // namespace bp
