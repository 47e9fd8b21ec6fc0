/*
 * Gives the world size of a sprite; absolute scales keep mirrored objects positive, so width 2 at
 * scale -3 gives 6.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Object.h"

namespace bp {

Vec2 SpriteRenderer::drawSize() const {
    Vec2 base = size ? *size : (sprite ? sprite->worldSize() : Vec2{});
    Vec2 scale = object().worldScale();
    return {base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
}

}  // namespace bp
