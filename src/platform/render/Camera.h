#pragma once
// An orthographic camera looking at the world. It sits on a scene object:
// the object's world position is the centre of the view. orthographicSize
// is half the view's height in world units.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/render/Color.h"

namespace bp {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::black();
    bool enabled = true;

    // The first enabled camera on an active object of the loaded scenes.
    static Camera* main();
    // The one the world is drawn through: main, or while a scene is being
    // activated, its camera.
    static Camera* drawing();

    Vec2 position() const;
    // Screen pixels per world unit on the current screen.
    float pixelsPerUnit() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    // The world rectangle in view: bottom left and size.
    Vec2 viewMin() const;
    Vec2 viewSize() const;
};

}  // namespace bp
