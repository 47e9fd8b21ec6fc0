#pragma once
// The game's picture on this device: its size in pixels and its safe area.
// Screen positions have their origin at the bottom left, y upward. The
// layouts are authored for the reference size, 9:16.
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace bp {

class Screen {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    static constexpr float kReferenceAspect = 1080.0f / 1920.0f;

    static int width();
    static int height();
    static Vec2 size();
    // The part not covered by notches or rounded corners; the whole screen
    // on a desktop.
    static RectF safeArea();

    // Screen pixels to the reference space and back (same origin and axes).
    static Vec2 toReference(Vec2 screen);
    static Vec2 fromReference(Vec2 reference);

    // Set by the renderer when the picture is created, resized or drawn;
    // the safe area becomes the whole screen when the size changes.
    static void setSize(int width, int height);
    static void setSafeArea(RectF area);
};

}  // namespace bp
