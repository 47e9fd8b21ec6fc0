/*
 * Splits text into lines and measures it with SDL_ttf. lines cuts at newlines and hands each
 * paragraph to breakParagraph when wrapping applies; measure sizes what lines returns, so measured
 * and drawn breaks agree. Nothing is kept between calls: the font is asked for anew.
 */
#include "platform/render/Fonts.h"

#include <algorithm>

#include "platform/render/FontFaces.h"

namespace bp {
namespace {

// Length of a UTF-8 sequence by its first byte: 0xE4 shifted right by 4 is 0xE, so 3. A stray byte
// counts as 1, so the walk still moves on.
std::size_t codepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

float width(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return float(w);
}

// Adds one codepoint at a time and, on overflow, breaks at the last space, which is dropped, or
// else before the codepoint. With characters 10 pixels wide and wrapWidth 50, "ab cde f" gives
// "ab" and "cde f".
void breakParagraph(TTF_Font* font, const std::string& paragraph, float wrapWidth, std::vector<std::string>& out) {
    std::size_t start = 0;
    std::size_t lastSpace = std::string::npos;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        const std::size_t end =
            std::min(paragraph.size(), i + codepointLength(static_cast<unsigned char>(paragraph[i])));
        // i > start leaves at least one codepoint on a line; otherwise a very narrow width would
        // loop forever.
        if (i > start && width(font, paragraph.substr(start, end - start)) > wrapWidth) {
            if (lastSpace != std::string::npos) {
                out.push_back(paragraph.substr(start, lastSpace - start));
                start = lastSpace + 1;
            } else {
                out.push_back(paragraph.substr(start, i - start));
                start = i;
            }
            lastSpace = std::string::npos;
            i = start;
            continue;
        }
        if (paragraph[i] == ' ') lastSpace = i;
        i = end;
    }
    out.push_back(paragraph.substr(start));
}

}  // namespace

bool Fonts::available() { return fontfaces::fontFor(TextStyle{}) != nullptr; }

std::vector<std::string> Fonts::lines(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    std::vector<std::string> out;
    TTF_Font* font = fontfaces::fontFor(style);
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = utf8.find('\n', start);
        std::string paragraph(
            utf8.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start));
        if (font && style.wrap && wrapWidth > 0) breakParagraph(font, paragraph, wrapWidth, out);
        else out.push_back(std::move(paragraph));
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return out;
}

float Fonts::lineHeight(const TextStyle& style) {
    TTF_Font* font = fontfaces::fontFor(style);
    return font ? float(TTF_FontLineSkip(font)) * style.lineSpacing : 0;
}

Vec2 Fonts::measure(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    TTF_Font* font = fontfaces::fontFor(style);
    if (!font || utf8.empty()) return {};
    float widest = 0;
    const auto all = lines(utf8, style, wrapWidth);
    for (const auto& line : all) widest = std::max(widest, width(font, line));
    return {widest, lineHeight(style) * float(all.size())};
}

}  // namespace bp
