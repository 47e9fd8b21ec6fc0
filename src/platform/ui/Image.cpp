/*
 * Draws the active sprite, or a plain rectangle without one, in the tinted colour. Nothing is
 * drawn when the colour is fully transparent or a filled image is empty.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace bp {

void Image::draw(Renderer& renderer, RectF screenRect, float) const {
    const Color shown = drawnColor();
    if (shown.a <= 0) return;
    const bool filled = type == Type::Filled && fillMethod != FillMethod::None;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (filled && amount <= 0) return;

    if (const auto& picture = activeSprite()) {
        SpriteDrawOptions options;
        options.preserveAspect = preserveAspect;
        options.sliced = type == Type::Sliced;
        if (filled) {
            options.fill = fillMethod;
            options.fillAmount = amount;
        }
        renderer.drawSprite(*picture, screenRect, shown, options);
        return;
    }
    // The rectangle keeps its x and y, so it shrinks toward its left or bottom edge: a width of
    // 200 at a fillAmount of 0.25 becomes 50.
    if (filled && fillMethod == FillMethod::Horizontal) screenRect.width *= amount;
    if (filled && fillMethod == FillMethod::Vertical) screenRect.height *= amount;
    renderer.drawRect(screenRect, shown);
}

}  // namespace bp
