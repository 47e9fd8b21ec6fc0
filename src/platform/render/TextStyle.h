#pragma once
// How a text is set: the face for its language, size in screen pixels,
// alignment within its box, wrapping.
namespace bp {

enum class TextLanguage { Japanese, English, SimplifiedChinese, TraditionalChinese };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32;  // pixel height of the font
    TextLanguage language = TextLanguage::Japanese;
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;          // break lines at the box's width
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

}  // namespace bp
