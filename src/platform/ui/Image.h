#pragma once
// A picture in its rectangle, tinted by its colour; a plain rectangle of
// that colour without a sprite. Filled images show fillAmount of the
// rectangle from the left (gauges).
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace bp {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<const Sprite> sprite;
    // Shown instead of sprite while set (a button's sprite swap).
    std::shared_ptr<const Sprite> overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    const std::shared_ptr<const Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void draw(Renderer& renderer, RectF screenRect, float pixelsPerUnit) const override;
};

}  // namespace bp
