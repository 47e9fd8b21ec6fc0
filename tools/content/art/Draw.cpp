/*
 * Turns colours, fills and simple shapes into cairo calls. The shape functions add outlines to the
 * current path without painting, so a caller can gather several and hand them to paint, which
 * draws them together and clears the path. gloss and softShadow are the exceptions and paint at
 * once. A Fill is plain data; the cairo pattern for it exists only while paint runs. The current
 * colour, line width and line ends stay changed afterwards, so later strokes inherit them.
 */
#include "art/Draw.h"

#include <algorithm>
#include <cmath>

namespace content::art {

// Splits 0xRRGGBB into parts between 0 and 1: 0xff8000 gives 1, about 0.502 and 0. Bits above the
// lowest 24 are ignored, so opacity comes from the second argument.
Rgb hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Gives a at t = 0 and b at t = 1, opacity included. t is not clamped, so values outside that
// range overshoot.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The white end borrows c's own opacity, so the blend changes brightness and leaves translucency
// alone.
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgb withAlpha(Rgb c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void setColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Fill solid(Rgb c) { return {Fill::Kind::Solid, c, c}; }

// The two heights are in the coordinates in force when paint is called. Cairo extends gradients
// with their end colours, so parts of a shape above y0 or below y1 become flat.
Fill vertical(double y0, double y1, Rgb top, Rgb bottom) {
    Fill f{Fill::Kind::Vertical, top, bottom};
    f.y0 = y0;
    f.y1 = y1;
    return f;
}

Fill radial(double cx, double cy, double r, Rgb inner, Rgb outer) {
    Fill f{Fill::Kind::Radial, inner, outer};
    f.x0 = cx;
    f.y0 = cy;
    f.radius = r;
    return f;
}

static void addStops(cairo_pattern_t* p, Rgb a, Rgb b) {
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
}

void paint(cairo_t* cr, const Fill& fill, Rgb outline, double width) {
    cairo_pattern_t* pattern = nullptr;
    switch (fill.kind) {
        case Fill::Kind::Solid: setColor(cr, fill.from); break;
        case Fill::Kind::Vertical:
            pattern = cairo_pattern_create_linear(0, fill.y0, 0, fill.y1);
            addStops(pattern, fill.from, fill.to);
            break;
        case Fill::Kind::Radial:
            pattern = cairo_pattern_create_radial(fill.x0, fill.y0, 0, fill.x0, fill.y0, fill.radius);
            addStops(pattern, fill.from, fill.to);
            break;
    }
    if (pattern) cairo_set_source(cr, pattern);
    if (width > 0) {
        // A plain fill would consume the path, leaving the outline nothing to stroke.
        cairo_fill_preserve(cr);
        setColor(cr, outline);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    // Cairo holds its own reference to a pattern set as source, so this gives up just the one
    // taken at creation.
    if (pattern) cairo_pattern_destroy(pattern);
}

void paintShaded(cairo_t* cr, Rgb base, double top, double bottom, Rgb outline, double width) {
    paint(cr, vertical(top, bottom, lighter(base, 0.25), darker(base, 0.12)), outline, width);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side; a box 40 high with a radius of 30 gets 20, which
    // makes fully round ends.
    r = std::min({r, w / 2, h / 2});
    // Starts a separate outline; otherwise the first arc would be joined by a line to the shape
    // added before it. The straight sides come from the same habit of cairo_arc, which links each
    // corner to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Adds a unit circle under a stretched matrix, then restores the matrix before anyone strokes,
    // so the outline keeps an even width. Neither radius may be zero: cairo rejects such a matrix
    // and the context stays in an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner corners at equal angles: five points
        // make ten corners, 36 degrees apart.
        double a = -M_PI / 2 + turn + i * M_PI / points;
        double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

// s is a scale, not a width: the tip lies 0.9 s below the centre and the notch 0.35 s above it.
void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit close to the centre, at 12% of the radius, which pulls the side
    // inward and leaves a sharp tip at each end.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
}

// Three circles over a rounded base, all wound the same way, so one fill merges them. An outline
// would also trace the arcs inside.
void cloud(cairo_t* cr, double cx, double cy, double w, double h) {
    circle(cr, cx - w * 0.25, cy + h * 0.1, h * 0.4);
    circle(cr, cx + w * 0.02, cy - h * 0.12, h * 0.5);
    circle(cr, cx + w * 0.28, cy + h * 0.08, h * 0.38);
    roundedRect(cr, cx - w * 0.45, cy, w * 0.9, h * 0.48, h * 0.24);
}

void spikes(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    star(cr, cx, cy, outer, inner, points, 0);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    ellipse(cr, x + w / 2, y + h * 0.3, w * 0.42, h * 0.22);
    // The gradient spans exactly the ellipse's height, 0.3 plus and minus 0.22 of h, so the white
    // reaches zero at its lower edge.
    paint(cr, vertical(y + h * 0.08, y + h * 0.52, {1, 1, 1, alpha}, {1, 1, 1, 0}));
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread) {
    // Stacks six boxes of 5% black, each smaller than the last. The middle lies under all six,
    // about 26% dark, and the edge thins out in steps; the whole stack is moved down by half the
    // spread.
    for (int i = 6; i >= 1; --i) {
        double s = spread * i / 6.0;
        roundedRect(cr, x - s, y - s + spread * 0.5, w + 2 * s, h + 2 * s, r + s);
        setColor(cr, {0, 0, 0, 0.05});
        cairo_fill(cr);
    }
}

// A xorshift step. A state of zero would stay zero for good, and the constant added in the
// constructor keeps a seed of 0 clear of that. The low 24 bits are divided by 2 to the 24th, so
// the result never reaches 1.
double Scatter::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
}

}  // namespace content::art
