/*
 * Draws the text with its style size converted to pixels, and draws nothing when it is empty or
 * fully transparent.
 */
#include "platform/ui/Text.h"

#include "platform/render/Renderer.h"

namespace bp {

void Text::draw(Renderer& renderer, RectF screenRect, float pixelsPerUnit) const {
    const Color shown = drawnColor();
    if (text_.empty() || shown.a <= 0) return;
    TextStyle scaled = style;
    scaled.size = style.size * pixelsPerUnit;
    renderer.drawText(text_, screenRect, scaled, shown);
}

}  // namespace bp
