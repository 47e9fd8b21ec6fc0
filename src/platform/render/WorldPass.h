#pragma once
// Private to drawing: draws every enabled SpriteRenderer of the loaded
// scenes through the camera.
namespace bp {

class Camera;
class Renderer;

void drawWorld(Renderer& renderer, const Camera& camera);

}  // namespace bp
