#pragma once
// The game's picture on this device: its size in pixels and its safe area.
// Screen positions have their origin at the bottom left, y upward. The
// layouts are authored for the reference size, 9:16.
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace bp {

// What a device's notch, system bars and rounded corners take from the
// picture's edges, in pixels; zero where the platform reports nothing.
struct ScreenInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
    float cornerRadius = 0;  // of each of the picture's four corners
};

class Screen {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    static constexpr float kReferenceAspect = 1080.0f / 1920.0f;

    static int width();
    static int height();
    static Vec2 size();
    // The part not covered by the insets, its corners clear of the rounded
    // corners (the top and bottom edges move in as far as that needs).
    static RectF safeArea();

    // Screen pixels to the reference space and back (same origin and axes).
    static Vec2 toReference(Vec2 screen);
    static Vec2 fromReference(Vec2 reference);

    // Set by the renderer when the picture is created, resized or drawn.
    static void setSize(int width, int height);
    // Set by the platform; they hold across changes of size.
    static void setInsets(ScreenInsets insets);
};

}  // namespace bp
