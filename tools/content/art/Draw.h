#pragma once
// Small drawing vocabulary on top of cairo: colours, fills, shapes.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace content::art {

struct Rgb {
    double r, g, b, a = 1.0;
};

Rgb hex(std::uint32_t rgb, double alpha = 1.0);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);
Rgb darker(Rgb c, double t);
Rgb withAlpha(Rgb c, double alpha);

void setColor(cairo_t* cr, Rgb c);

// A fill for the current path: flat, vertical gradient or radial gradient.
struct Fill {
    enum class Kind { Solid, Vertical, Radial } kind;
    Rgb from, to;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, radius = 0;
};
Fill solid(Rgb c);
Fill vertical(double y0, double y1, Rgb top, Rgb bottom);
Fill radial(double cx, double cy, double radius, Rgb inner, Rgb outer);

// Fills the current path and, when width > 0, strokes it with the outline.
void paint(cairo_t* cr, const Fill& fill, Rgb outline = {0, 0, 0, 0}, double width = 0);
// The same, for a shape filled with one colour shaded from light at the top to darker below.
void paintShaded(cairo_t* cr, Rgb base, double top, double bottom, Rgb outline, double width);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double turn = 0);
void heart(cairo_t* cr, double cx, double cy, double size);
void sparkle(cairo_t* cr, double cx, double cy, double r);
void cloud(cairo_t* cr, double cx, double cy, double w, double h);
void spikes(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// A soft white highlight along the top of a rounded area.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.45);
// A blurred drop shadow under a rounded rectangle.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread);

// Deterministic pseudo-random numbers for scattering decorations.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next();  // in [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

}  // namespace content::art
