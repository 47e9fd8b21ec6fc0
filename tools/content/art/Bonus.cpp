// The bonus stage: coin, bill and bundle, pick-up pop-ups, its sky, and the
// particle sprites used by every effect.
#include <cmath>

#include "art/Jobs.h"
#include "art/Paths.h"
#include "art/Scenery.h"
#include "art/Text.h"

namespace content::art {

namespace {

const Rgb kGold = hex(0xf0b400);
const Rgb kBill = hex(0x7ac88a);

// The coordinates assume the 128 by 128 surface given in addBonusJobs. The dark disc has the same
// radius as the face but sits 4 pixels lower, so the strip left showing below reads as the coin's
// edge.
void coin(cairo_t* cr) {
    circle(cr, 64, 66, 56);
    paint(cr, solid(darker(kGold, 0.35)));
    circle(cr, 64, 62, 56);
    paint(cr, radial(46, 44, 80, hex(0xfff8c0), kGold), darker(kGold, 0.45), 5);
    circle(cr, 64, 62, 40);
    cairo_set_line_width(cr, 4);
    setColor(cr, withAlpha(darker(kGold, 0.3), 0.7));
    cairo_stroke(cr);
    star(cr, 64, 63, 26, 11);
    paint(cr, solid(hex(0xfff2a0)), darker(kGold, 0.4), 3);
    sparkle(cr, 36, 34, 12);
    paint(cr, solid(hex(0xffffff)));
}

// Text, portrait circle and their positions are fractions of w and h, so the same drawing serves
// the single bill and the slightly smaller ones of the bundle. The inner frame keeps a fixed inset
// of 10.
void bill(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 8);
    paint(cr, vertical(y, y + h, lighter(kBill, 0.35), kBill), darker(kBill, 0.5), 4);
    roundedRect(cr, x + 10, y + 10, w - 20, h - 20, 5);
    cairo_set_line_width(cr, 3);
    setColor(cr, darker(kBill, 0.25));
    cairo_stroke(cr);
    circle(cr, x + w * 0.72, y + h / 2, h * 0.28);
    paint(cr, radial(x + w * 0.7, y + h * 0.45, h * 0.3, hex(0xffffff), lighter(kBill, 0.2)), darker(kBill, 0.4), 3);
    TextStyle t;
    t.size = h * 0.3;
    t.lang = Lang::English;
    t.color = darker(kBill, 0.55);
    drawText(cr, "10000", x + w * 0.33, y + h / 2, t);
}

void cash(cairo_t* cr) { bill(cr, 10, 16, 220, 100); }

void cashs(cairo_t* cr) {
    // Drawn from the back of the pile to the front: i = 4 comes first at y = 104 and i = 0 last at
    // y = 40. Each bill covers the one before except for a strip 16 pixels high at the bottom. The
    // lowest ends at 104 + 96 = 200, exactly the picture's height.
    for (int i = 4; i >= 0; --i) bill(cr, 14 + i * 3, 40 + i * 16, 210, 96);
    // The band comes after the bills so that it lies across all of them.
    roundedRect(cr, 95, 30, 46, 140, 6);
    paint(cr, vertical(30, 170, hex(0xfff0a0), hex(0xe0a000)), hex(0x8a6000), 4);
    sparkle(cr, 210, 36, 18);
    paint(cr, solid(hex(0xffffff)), hex(0xffc928), 2);
}

void pickup(cairo_t* cr, const char* text, Rgb color) {
    TextStyle t;
    t.size = 84;
    t.lang = Lang::English;
    t.color = color;
    t.outline = hex(0xffffff);
    t.outlineWidth = 9;
    // The limits of 400 by 130 leave a margin within the 420 by 140 picture, so the long "+100000"
    // can use the same starting size as "+500".
    t = fitText(cr, text, t, 400, 130);
    drawText(cr, text, 210, 70, t);
}

void bonusSky(cairo_t* cr) {
    sky(cr, 1080, 1920, hex(0x6ac8ff), hex(0xfff0d0));
    for (int i = 0; i < 6; ++i) {
        // Without a fresh path, cairo_arc would first draw a line from any current point to the
        // start of the arc.
        cairo_new_path(cr);
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. The
        // radii fall from 1000 to 800 in steps of 40, equal to the line width, so the translucent
        // bands touch without overlapping; an overlap would show as a stronger stripe.
        cairo_arc(cr, 540, 1500, 1000 - i * 40, M_PI, 2 * M_PI);
        const Rgb bands[] = {hex(0xff6f6f), hex(0xffa64a), hex(0xffe04a), hex(0x6ad86a), hex(0x5ab4f5), hex(0xb48cff)};
        cairo_set_line_width(cr, 40);
        setColor(cr, withAlpha(bands[i], 0.4));
        cairo_stroke(cr);
    }
    clouds(cr, 1080, 1300, 7, 61);
    ground(cr, 1080, 1920, 1600, hex(0x9ae07a), hex(0x4aa84a));
    Scatter s(8);
    for (int i = 0; i < 30; ++i) {
        sparkle(cr, s.next() * 1080, s.next() * 1500, s.range(8, 22));
        paint(cr, solid({1, 1, 1, 0.8}));
    }
}

void particle(cairo_t* cr, std::string_view name) {
    const double c = 32;
    if (name == "sparkle") {
        sparkle(cr, c, c, 30);
        paint(cr, radial(c, c, 30, hex(0xffffff), hex(0xfff0a0)));
    } else if (name == "glow") {
        circle(cr, c, c, 32);
        // The white fades to fully transparent at radius 32, where the circle meets the tile's
        // edge, so no rim is visible.
        paint(cr, radial(c, c, 32, {1, 1, 1, 1}, {1, 1, 1, 0}));
    } else if (name == "smoke") {
        cloud(cr, c, c, 60, 44);
        paint(cr, radial(c, c, 34, hex(0xe8e4f0, 0.95), hex(0xa8a4b8, 0.7)));
    } else if (name == "heart") {
        heart(cr, c, c, 26);
        paint(cr, radial(c - 6, c - 8, 30, hex(0xffc0d8), hex(0xff5f9a)));
    } else if (name == "note") {
        // Head, stem and flag go into one path and are filled together.
        ellipse(cr, c - 8, c + 16, 12, 9);
        cairo_rectangle(cr, c, c - 26, 6, 42);
        cairo_rectangle(cr, c, c - 26, 20, 8);
        paint(cr, solid(hex(0xffffff)));
    } else if (name == "star") {
        star(cr, c, c, 30, 13);
        paint(cr, radial(c, c, 30, hex(0xfffbd0), hex(0xffc928)));
    } else {
        // A name without a branch of its own ends up here as a gold disc, with no error, so a new
        // particle name needs its branch above.
        circle(cr, c, c, 20);
        paint(cr, radial(c - 6, c - 6, 26, hex(0xfff8c0), kGold));
        sparkle(cr, c + 14, c - 14, 14);
        paint(cr, solid(hex(0xffffff)));
    }
}

}  // namespace

// Each size here belongs to the fixed coordinates in its drawing function; change the two
// together.
void addBonusJobs(Jobs& jobs) {
    jobs.push_back({paths::kCoin, 128, 128, coin});
    jobs.push_back({paths::kCash, 240, 130, cash});
    jobs.push_back({paths::kCashs, 240, 200, cashs});
    jobs.push_back({paths::kGet500, 420, 140, [](cairo_t* cr) { pickup(cr, "+500", hex(0xf0a000)); }});
    jobs.push_back({paths::kGet10000, 420, 140, [](cairo_t* cr) { pickup(cr, "+10000", hex(0x3aa85a)); }});
    jobs.push_back({paths::kGet100000, 420, 140, [](cairo_t* cr) { pickup(cr, "+100000", hex(0xe2405a)); }});
    jobs.push_back({paths::kBonusBack, 1080, 1920, bonusSky});
    // The name is captured by value because the drawing runs after this loop has ended.
    for (auto name : paths::kParticles)
        jobs.push_back({paths::particle(name), 64, 64, [name](cairo_t* cr) { particle(cr, name); }});
}

}  // namespace content::art
