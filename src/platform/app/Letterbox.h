#pragma once
// Where the game's 9:16 picture sits in a window's drawing area, and how a
// point of that area maps to the picture's screen positions.
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"

namespace bp {

// The largest 9:16 rectangle centred in an output of this many pixels.
RectI letterbox(int outputWidth, int outputHeight);
// An output pixel position (origin top left) as a screen position of the
// picture (origin bottom left, y up).
Vec2 outputToScreen(Vec2 output, RectI viewport);

}  // namespace bp
