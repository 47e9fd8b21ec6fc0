/*
 * Fits the picture to the full width first, and to the full height when that would be too tall:
 * 1920 x 1080 gives 608 x 1080 at x = 656.
 */
#include "platform/app/Letterbox.h"

#include <cmath>

#include "platform/render/Screen.h"

namespace bp {

RectI letterbox(int outputWidth, int outputHeight) {
    int w = outputWidth, h = int(std::lround(outputWidth / Screen::kReferenceAspect));
    if (h > outputHeight) {
        h = outputHeight;
        w = int(std::lround(outputHeight * Screen::kReferenceAspect));
    }
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

Vec2 outputToScreen(Vec2 output, RectI viewport) {
    return {output.x - float(viewport.x), float(viewport.y + viewport.height) - output.y};
}

}  // namespace bp
