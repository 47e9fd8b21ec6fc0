/*
 * Lays out captions with pango and paints them, optionally outlined, around a given centre.
 * Measuring and drawing build their layout through the same helper, so a size that was measured is
 * the size that gets drawn. Fitting repeats the measurement at shrinking sizes and returns an
 * adjusted style, which the caller then passes on to the drawing call. No layout is kept between
 * calls; each one is built afresh and released at the end of its scope.
 */
#include "art/Text.h"

#include <pango/pangocairo.h>

#include <memory>

namespace content::art {

namespace {

// The families differ in their regional forms of shared Han characters; English falls to the
// default and uses the Japanese family.
const char* family(Lang lang) {
    switch (lang) {
        case Lang::SimplifiedChinese: return "Noto Sans CJK SC";
        case Lang::TraditionalChinese: return "Noto Sans CJK TC";
        default: return "Noto Sans CJK JP";
    }
}

const char* languageTag(Lang lang) {
    switch (lang) {
        case Lang::English: return "en";
        case Lang::SimplifiedChinese: return "zh-cn";
        case Lang::TraditionalChinese: return "zh-tw";
        default: return "ja";
    }
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    Layout layout(pango_cairo_create_layout(cr), &g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, glyph shapes and advances are not snapped to the pixel grid, so text widths
    // change smoothly as fitText shrinks the size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    // The font options were changed on the context after the layout was created, and pango
    // requires this call for the layout to pick that up.
    pango_layout_context_changed(layout.get());

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family(style.lang));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, not points, so style.size means pixels whatever the
    // resolution setting.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes ownership of the attribute, and its default range covers the whole text. The
    // layout holds its own reference to the list, hence the unref below.
    pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(languageTag(style.lang))));
    pango_layout_set_attributes(layout.get(), attrs);
    pango_attr_list_unref(attrs);

    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_line_spacing(layout.get(), float(style.lineSpacing));
    // With no maxWidth the layout keeps its unlimited width and breaks only at line breaks in the
    // text.
    if (style.maxWidth > 0) {
        pango_layout_set_width(layout.get(), int(style.maxWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

}  // namespace

TextSize measureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
    auto layout = makeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    // The outline sticks out by outlineWidth on every side, so it counts twice in each direction.
    return {double(logical.width) + 2 * style.outlineWidth, double(logical.height) + 2 * style.outlineWidth};
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    auto layout = makeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    double x = cx - logical.width / 2.0 - logical.x;
    // A wrapped layout centres its lines inside the full wrap width, so its origin lies half that
    // width left of cx, however short the lines are.
    if (style.maxWidth > 0) x = cx - style.maxWidth / 2.0;
    double y = cy - logical.height / 2.0 - logical.y;
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    if (style.outlineWidth > 0) {
        pango_cairo_layout_path(cr, layout.get());
        setColor(cr, style.outline);
        // Half of the stroke falls inside the glyph and is covered by the fill that follows. An
        // outlineWidth of 4 therefore strokes 8 and leaves 4 visible.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // Stroking cleared the path and its current point, which is where pango places the layout,
        // so the origin must be set again.
        cairo_move_to(cr, x, y);
    }
    setColor(cr, style.color);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

TextStyle fitText(cairo_t* cr, const std::string& text, TextStyle style, double width, double height) {
    auto fits = [&](const TextStyle& probe) {
        auto size = measureText(cr, text, probe);
        return size.width <= width && size.height <= height;
    };
    // Keep the author's line breaks while the text still reads well; wrap only beyond that.
    TextStyle line = style;
    line.maxWidth = 0;
    // A style that allows wrapping gives up on unwrapped text below 70 percent of its size. From
    // 48 the limit is 33.6, so seven sizes from 48 to about 35.3 are tried before wrapping begins.
    const double smallest = style.maxWidth > 0 ? style.size * 0.7 : 8;
    for (; line.size > smallest; line.size *= 0.95)
        if (fits(line)) return line;
    if (style.maxWidth <= 0) return line;
    TextStyle wrapped = style;
    // Here style.maxWidth acts only as a switch; the wrap width comes from the target box, less
    // the outline that measureText adds back.
    wrapped.maxWidth = width - 2 * style.outlineWidth;
    for (; wrapped.size > 8; wrapped.size *= 0.95)
        if (fits(wrapped)) return wrapped;
    // Reached when no tried size fits; the style returned has shrunk to 8 or just below and may
    // still overflow the box.
    return wrapped;
}

}  // namespace content::art
