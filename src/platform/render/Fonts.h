#pragma once
// Measuring and laying out text with the Noto CJK faces (found under the
// system's font folders at run time). Independent of any window, so layout
// code can measure text headless.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/TextStyle.h"

namespace bp {

class Fonts {
public:
    // False when no usable font was found; texts then measure and draw empty.
    static bool available();
    // Width and height of the text set in style, broken at wrapWidth when
    // style.wrap and wrapWidth > 0.
    static Vec2 measure(std::string_view utf8, const TextStyle& style, float wrapWidth = 0);
    // The lines the text breaks into.
    static std::vector<std::string> lines(std::string_view utf8, const TextStyle& style, float wrapWidth = 0);
    // Height of one line in pixels.
    static float lineHeight(const TextStyle& style);
};

}  // namespace bp
