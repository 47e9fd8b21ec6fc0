#pragma once
// Captions drawn with pango and the Noto CJK fonts, with the script variant
// chosen by language.
#include <cairo.h>

#include <string>

#include "art/Draw.h"

namespace content::art {

// In the order of the language folders.
enum class Lang { Japanese = 0, English = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

struct TextStyle {
    double size = 48;  // pixels
    bool bold = true;
    Rgb color = {1, 1, 1};
    Rgb outline = {0, 0, 0, 0};
    double outlineWidth = 0;  // pixels of outline around the glyphs
    Lang lang = Lang::Japanese;
    double maxWidth = 0;       // wrap width in pixels; 0 = one line
    double lineSpacing = 1.0;  // factor on the font's line height
};

struct TextSize {
    double width, height;
};

TextSize measureText(cairo_t* cr, const std::string& text, const TextStyle& style);

// Draws text centred on (cx, cy); wrapped lines are centred too.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

// Shrinks the style's size until the text fits into width x height.
TextStyle fitText(cairo_t* cr, const std::string& text, TextStyle style, double width, double height);

}  // namespace content::art
