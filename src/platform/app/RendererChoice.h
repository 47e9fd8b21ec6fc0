#pragma once
// Which SDL renderer draws the window: the GL one unless it is itself a
// software rasteriser (Auto), the GL one whatever it is, or SDL's own
// software renderer.
namespace bp {

enum class RendererChoice { Auto, Gl, Software };

}  // namespace bp
