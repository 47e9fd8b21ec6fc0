#pragma once
// Draws a sprite at its object's world position, through the camera.
// Drawing order: sortingOrder ascending, then depth descending (larger is
// farther back), then the order of the objects in the hierarchy.
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace bp {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();  // tint and opacity
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // World units; the sprite's own size when unset. Scaled by the object's
    // world scale either way.
    std::optional<Vec2> size;
    bool enabled = true;

    // The world size the sprite is drawn at, with the world scale applied.
    Vec2 drawSize() const;
};

}  // namespace bp
