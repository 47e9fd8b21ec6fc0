/*
 * Builds cairo paths and paints them straight onto the caller's context, so whatever is drawn
 * later covers what came before. Larger pieces reuse smaller ones: a tree gets its crown from
 * bush, and a house front gets its panes from window. The scattered pieces take their positions
 * and sizes from a generator seeded by the caller. Apart from the context, the functions share
 * only the outline colour.
 */
#include "art/Scenery.h"

#include <cmath>

namespace content::art {

namespace {
const Rgb kLine = hex(0x4a3a3a);
}

void sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    paint(cr, vertical(0, h, top, bottom));
}

void clouds(cairo_t* cr, double w, double h, int count, unsigned seed, double alpha) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        double cw = s.range(0.18, 0.34) * w;
        cloud(cr, s.range(0.05, 0.95) * w, s.range(0.05, 1.0) * h, cw, cw * 0.45);
        // The gradient spans the whole canvas rather than one cloud, so lower clouds are fainter:
        // an alpha of 0.9 at the top falls to 0.72 at the bottom.
        paint(cr, vertical(0, h, {1, 1, 1, alpha}, {1, 1, 1, alpha * 0.8}));
    }
}

void starfield(cairo_t* cr, double w, double h, int count, unsigned seed) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        double r = s.range(4, 14);
        sparkle(cr, s.next() * w, s.next() * h, r);
        paint(cr, solid({1, 1, 0.85, s.range(0.5, 1.0)}));
    }
}

void ground(cairo_t* cr, double w, double h, double y, Rgb top, Rgb bottom) {
    cairo_move_to(cr, 0, y + 20);
    // The control points sit at y - 20 but the curve does not reach them: halfway across it is at
    // y - 10, while both ends are at y + 20.
    cairo_curve_to(cr, w * 0.3, y - 20, w * 0.7, y - 20, w, y + 20);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    paint(cr, vertical(y - 20, h, top, bottom));
}

// y is the centre of the two lower circles, not the foot of the bush. The top lies at y - size,
// where the gradient begins, and the bottom at y + 0.55 * size.
void bush(cairo_t* cr, double x, double y, double size, Rgb leaves) {
    circle(cr, x - size * 0.5, y, size * 0.55);
    circle(cr, x + size * 0.5, y, size * 0.55);
    circle(cr, x, y - size * 0.35, size * 0.65);
    paint(cr, vertical(y - size, y + size * 0.5, lighter(leaves, 0.25), darker(leaves, 0.2)), darker(leaves, 0.5), 4);
}

// The trunk stands on groundY and the crown is drawn over its upper end. With size 100 the trunk
// rises 110, while the leaves span from about 84 to 200 above the ground, hiding the join.
void tree(cairo_t* cr, double x, double groundY, double size, Rgb leaves) {
    roundedRect(cr, x - size * 0.12, groundY - size * 1.1, size * 0.24, size * 1.1, 8);
    paint(cr, vertical(0, groundY, hex(0xa0704a), hex(0x7a4a2a)), darker(hex(0x7a4a2a), 0.4), 4);
    bush(cr, x, groundY - size * 1.25, size * 0.75, leaves);
}

// Petals sit 72 degrees apart at 0.6 r with radius 0.5 r, so the flower reaches 1.1 r from its
// centre, slightly more than r.
void flowerSpot(cairo_t* cr, double x, double y, double r, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        circle(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5);
    }
    paint(cr, solid(petals));
    circle(cr, x, y, r * 0.3);
    paint(cr, solid(hex(0xffe066)));
}

void box3d(cairo_t* cr, double x, double y, double w, double h, double depth, Rgb c) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + depth, y - depth * 0.6);
    cairo_line_to(cr, x + w + depth, y - depth * 0.6);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    paint(cr, solid(lighter(c, 0.15)), kLine, 4);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w + depth, y - depth * 0.6);
    cairo_line_to(cr, x + w + depth, y + h - depth * 0.6);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    paint(cr, solid(darker(c, 0.18)), kLine, 4);
    cairo_rectangle(cr, x, y, w, h);
    paint(cr, vertical(y, y + h, c, darker(c, 0.08)), kLine, 4);
    cairo_move_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x + w * 0.5, y + h * 0.25);
    cairo_set_line_width(cr, 10);
    setColor(cr, withAlpha(hex(0xd8c090), 0.9));
    cairo_stroke(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, bool lit) {
    roundedRect(cr, x, y, w, h, 6);
    paint(cr, lit ? vertical(y, y + h, hex(0xfff4b0), hex(0xffc860)) : vertical(y, y + h, hex(0xd8f0ff), hex(0x8cc8f0)),
          frame, 6);
    // The second move_to starts a separate line, so one stroke draws both bars without joining
    // them.
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_set_line_width(cr, 5);
    setColor(cr, frame);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w * 0.15, y + h * 0.4);
    cairo_line_to(cr, x + w * 0.35, y + h * 0.12);
    cairo_set_line_width(cr, 5);
    setColor(cr, {1, 1, 1, 0.6});
    cairo_stroke(cr);
}

void houseFront(cairo_t* cr, const HouseShape& s) {
    cairo_rectangle(cr, s.x, s.y, s.w, s.h);
    paint(cr, vertical(s.y, s.y + s.h, lighter(s.wall, 0.1), darker(s.wall, 0.1)), kLine, 5);
    // The roof overhangs the walls by 8 percent of their width on each side, and its base lies 6
    // below the wall top to cover the seam.
    cairo_move_to(cr, s.x - s.w * 0.08, s.y + 6);
    cairo_line_to(cr, s.x + s.w / 2, s.y - s.roofHeight);
    cairo_line_to(cr, s.x + s.w * 1.08, s.y + 6);
    cairo_close_path(cr);
    paint(cr, vertical(s.y - s.roofHeight, s.y, lighter(s.roof, 0.15), darker(s.roof, 0.15)), kLine, 5);
    // floors must be at least 1, and so must windowsPerFloor when there is a door, since both are
    // used as divisors.
    const double floorH = s.h / s.floors;
    for (int f = 0; f < s.floors; ++f) {
        const double fy = s.y + f * floorH;
        // Floors count from the top down, so the last one holds the door.
        const bool ground = f == s.floors - 1;
        const int n = s.windowsPerFloor;
        for (int i = 0; i < n; ++i) {
            double slot = s.w / n;
            double wx = s.x + slot * i + slot * 0.22, ww = slot * 0.56;
            // The door takes the place of window n / 2, rounded down: the middle of three, but the
            // right one of two. The door position below uses the same expression and must stay in
            // step.
            if (ground && s.door && i == n / 2) continue;
            window(cr, wx, fy + floorH * 0.22, ww, floorH * 0.5, s.trim, false);
        }
        if (f > 0) {
            cairo_move_to(cr, s.x, fy);
            cairo_line_to(cr, s.x + s.w, fy);
            cairo_set_line_width(cr, 8);
            setColor(cr, s.trim);
            cairo_stroke(cr);
        }
    }
    if (s.door) {
        const int n = s.windowsPerFloor;
        double slot = s.w / n;
        // The 30 percent cap only matters with one window per floor, where the slot is the whole
        // wall; with two, both limits are equal.
        double dw = std::min(slot * 0.6, s.w * 0.3), dh = floorH * 0.68;
        double dx = s.x + slot * (n / 2) + (slot - dw) / 2, dy = s.y + s.h - dh;
        roundedRect(cr, dx, dy, dw, dh + 10, dw * 0.3);
        cairo_rectangle(cr, dx - 2, s.y + s.h - 2, dw + 4, 12);
        paint(cr, vertical(dy, dy + dh, lighter(s.trim, 0.2), darker(s.trim, 0.2)), kLine, 5);
        circle(cr, dx + dw * 0.8, dy + dh * 0.55, 7);
        paint(cr, solid(hex(0xffd34d)), kLine, 2);
    }
}

}  // namespace content::art
