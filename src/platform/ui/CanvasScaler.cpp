/*
 * Turns a screen size into a canvas scale by blending the width and height ratios.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace bp {

float CanvasScaler::scaleFor(Vec2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // At match 0.5, ratios 2 and 0.5 have logs 1 and -1, so the scale is 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace bp
