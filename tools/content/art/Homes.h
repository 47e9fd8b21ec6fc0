#pragma once
// The ten homes, from a cardboard box to a golden mansion, as full scenes.
#include <cairo.h>

namespace content::art {

inline constexpr double kSceneWidth = 1080, kSceneHeight = 1920;

// Draws home number house (0..9) into a kSceneWidth x kSceneHeight box.
void drawHomeScene(cairo_t* cr, int house);

}  // namespace content::art
