/*
 * Finds the camera in use and converts between world units and screen pixels, from the object's
 * position, orthographicSize and the current screen.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Screen.h"

namespace bp {

namespace {

// Scenes and their roots are tried in list order and the first match wins; null when there is
// none.
Camera* firstEnabled(const std::vector<Scene*>& scenes) {
    for (Scene* scene : scenes)
        for (const auto& root : scene->roots())
            for (Camera* camera : root->getInChildren<Camera>())
                if (camera->enabled) return camera;
    return nullptr;
}

}  // namespace

Camera* Camera::main() { return Engine::exists() ? firstEnabled(Engine::current().loadedScenes()) : nullptr; }

Camera* Camera::drawing() { return Engine::exists() ? firstEnabled(Engine::current().drawnScenes()) : nullptr; }

Vec2 Camera::position() const { return object().worldPosition(); }

// A screen 1080 pixels high with orthographicSize 5 gives 108 pixels per unit; orthographicSize
// must not be 0.
float Camera::pixelsPerUnit() const { return float(Screen::height()) / (2 * orthographicSize); }

Vec2 Camera::viewSize() const { return Screen::size() * (1.0f / pixelsPerUnit()); }

Vec2 Camera::viewMin() const { return position() - viewSize() * 0.5f; }

Vec2 Camera::worldToScreen(Vec2 world) const { return (world - viewMin()) * pixelsPerUnit(); }

Vec2 Camera::screenToWorld(Vec2 screen) const { return screen * (1.0f / pixelsPerUnit()) + viewMin(); }

}  // namespace bp
