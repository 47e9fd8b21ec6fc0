#pragma once
// Scales a canvas with the screen: the layout is authored at the reference
// resolution, and the canvas takes the screen's width (match 0), its height
// (match 1) or a blend of the two (in log space) as the reference's.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"

namespace bp {

class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = Screen::kReferenceSize;
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit on a screen of this size.
    float scaleFor(Vec2 screenSize) const;
};

}  // namespace bp
