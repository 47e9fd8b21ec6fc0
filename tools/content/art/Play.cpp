// The play screen: notes, obstacle notes, timing marker, beat point, the two
// buttons, hit and miss signs, the gauge, the result panel and the stage.
#include <cmath>

#include "art/Girl.h"
#include "art/Jobs.h"
#include "art/Looks.h"
#include "art/Paths.h"
#include "art/Text.h"
#include "common/Catalog.h"

namespace content::art {

namespace {

const Rgb kLine = hex(0x4a3a3a);
const Rgb kWhite = hex(0xffffff);

// Each case only lays down a path, and the single paint at the end fills and outlines it. Sizes
// are fractions of r, so the symbol grows with the note, and c is both the x and the y of the
// centre.
void noteSymbol(cairo_t* cr, int look, double c, double r) {
    switch (look) {
        case 0: heart(cr, c, c + r * 0.05, r * 0.5); break;
        case 1: star(cr, c, c + r * 0.05, r * 0.6, r * 0.27); break;
        case 2:
            // Head, stem and flag of a music note. The stem ends at c + 0.3 r, just below the
            // head's centre at c + 0.28 r, so the two always overlap.
            ellipse(cr, c - r * 0.15, c + r * 0.28, r * 0.24, r * 0.18);
            cairo_rectangle(cr, c + r * 0.02, c - r * 0.5, r * 0.1, r * 0.8);
            cairo_rectangle(cr, c + r * 0.02, c - r * 0.5, r * 0.36, r * 0.12);
            break;
        case 3:
            cairo_move_to(cr, c, c - r * 0.55);
            cairo_line_to(cr, c + r * 0.42, c);
            cairo_line_to(cr, c, c + r * 0.55);
            cairo_line_to(cr, c - r * 0.42, c);
            cairo_close_path(cr);
            break;
        default: sparkle(cr, c, c, r * 0.6); break;
    }
    paint(cr, solid(kWhite), darker(kLine, 0.1), 3);
}

// look indexes colors without a check and must be 0 to 4. The glow reaches 74 from the centre at
// 80, so 6 pixels remain free at the picture's edge.
void normalNote(cairo_t* cr, int look) {
    const Rgb colors[] = {hex(0xff5f9a), hex(0x3aa0ff), hex(0xffc928), hex(0x4ad07a), hex(0xa86aff)};
    const double c = 80, r = 66;
    circle(cr, c, c, r + 8);
    paint(cr, radial(c, c, r + 12, withAlpha(colors[look], 0.6), withAlpha(colors[look], 0.0)));
    circle(cr, c, c, r);
    paint(cr, radial(c - 20, c - 24, r * 1.4, lighter(colors[look], 0.55), darker(colors[look], 0.15)), kWhite, 7);
    noteSymbol(cr, look, c, r);
    gloss(cr, c - r, c - r, 2 * r, 2 * r, 0.55);
}

// The spiky shape depends on look, while the disc colours and the prop come from the outfit, so
// the note can be matched with that outfit's button.
void ojamaNote(cairo_t* cr, int outfit, int look) {
    const Look& girl = outfitLook(outfit);
    const double c = 80;
    if (look == 0) {
        spikes(cr, c, c, 76, 54, 12);
        paint(cr, radial(c - 15, c - 15, 90, hex(0x8a5ad8), hex(0x3a1a6a)), hex(0x1a0a2a), 4);
    } else {
        spikes(cr, c, c, 74, 60, 18);
        paint(cr, radial(c - 15, c - 15, 90, hex(0xff7a5a), hex(0x8a1a2a)), hex(0x3a0a0a), 4);
    }
    circle(cr, c, c, 46);
    paint(cr, radial(c - 10, c - 12, 60, lighter(girl.accent, 0.6), lighter(girl.main, 0.1)), kWhite, 4);
    drawProp(cr, girl.prop, c, c + 4, 74);
    // Mirrors one slanted stroke to both sides. On the right it runs from (126, 24) down to (102,
    // 36), so the pair falls towards the middle like angry eyebrows.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, c + side * 46, c - 56);
        cairo_line_to(cr, c + side * 22, c - 44);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, hex(0xffffff));
        cairo_stroke(cr);
    }
}

// A dark disc below a coloured face gives the button height, and pressing brings the two together.
// At size 260 the radius is 109.2: released, the face centre is at 127.4 and the dark one at 143,
// so about 16 pixels of rim show. Pressed, they are at about 132 and 134, and only 2 remain.
void roundButton(cairo_t* cr, double size, Rgb color, bool pressed) {
    const double c = size / 2, r = size * 0.42, drop = pressed ? size * 0.015 : size * 0.05;
    circle(cr, c, c + drop, r);
    paint(cr, solid(darker(color, 0.45)));
    const double cy = pressed ? c + drop * 0.5 : c - size * 0.01;
    circle(cr, c, cy, r);
    Rgb face = pressed ? darker(color, 0.15) : color;
    paint(cr, radial(c - r * 0.3, cy - r * 0.4, r * 1.5, lighter(face, 0.5), face), kWhite, size * 0.03);
    // The shine is left out when pressed, which together with the darker face makes the button
    // look pushed in.
    if (!pressed) gloss(cr, c - r, cy - r, 2 * r, 2 * r, 0.5);
}

// The button takes the outfit's main colour unless that is nearly white, when the accent is used.
// White sums to 3 over its three channels, so the chef's jacket exceeds 2.7 and gets its red
// accent, while the pink 0xffb3c6 sums to about 2.48 and is kept.
void ojamaButton(cairo_t* cr, int outfit, bool pressed) {
    const Look& girl = outfitLook(outfit);
    const double size = 260;
    roundButton(
        cr, size,
        girl.garment == Garment::LabCoat || girl.main.r + girl.main.g + girl.main.b > 2.7 ? girl.accent : girl.main,
        pressed);
    // The prop moves 8 down and shrinks a little when pressed, so that it follows the face.
    drawProp(cr, girl.prop, size / 2, size / 2 + (pressed ? 6 : -2), pressed ? 120 : 130);
}

void noteButton(cairo_t* cr, bool pressed) {
    roundButton(cr, 260, hex(0xff5f9a), pressed);
    // The symbol drops by 8 when pressed, the same distance as the prop on the obstacle button.
    const double c = 130, y = pressed ? 134 : 126;
    ellipse(cr, c - 18, y + 26, 22, 16);
    cairo_rectangle(cr, c - 2, y - 44, 10, 72);
    cairo_rectangle(cr, c - 2, y - 44, 40, 12);
    paint(cr, solid(kWhite));
}

// A ring of twelve dashes over a disc that is clear in the middle and brightens towards its edge.
void timingMarker(cairo_t* cr) {
    const double c = 80;
    circle(cr, c, c, 66);
    paint(cr, radial(c, c, 76, {1, 1, 1, 0.0}, {1, 1, 1, 0.35}));
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        // Without a new sub-path cairo_arc would draw a line from the end of the previous dash to
        // the start of this one.
        cairo_new_sub_path(cr);
        // Dashes start every 30 degrees and are 20 long. The 10-degree gap is about 11.5 pixels at
        // radius 66, and the round caps take 4 from each end, so roughly 3.5 stay open. A wider
        // line would soon close the ring.
        cairo_arc(cr, c, c, 66, i * M_PI / 6, i * M_PI / 6 + M_PI / 9);
    }
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {1, 1, 1, 0.9});
    cairo_stroke(cr);
}

void beatPoint(cairo_t* cr) {
    const double c = 120;
    circle(cr, c, c, 112);
    paint(cr, radial(c, c, 115, hex(0xfff4fa, 0.9), hex(0xff8fc0, 0.0)));
    // The radii are 96, 66 and 36 and the widths 8, 6 and 4, so the rings get thinner towards the
    // star.
    for (int i = 0; i < 3; ++i) {
        circle(cr, c, c, 96 - i * 30);
        cairo_set_line_width(cr, 8 - i * 2);
        setColor(cr, i == 1 ? hex(0xffc928) : hex(0xff5f9a));
        cairo_stroke(cr);
    }
    star(cr, c, c, 26, 11);
    paint(cr, solid(hex(0xffffff)), hex(0xff5f9a), 3);
}

// Both signs share size and position, so either can be shown in the same spot.
void sign(cairo_t* cr, bool ok) {
    TextStyle t;
    t.size = 110;
    t.lang = Lang::English;
    t.color = ok ? hex(0xffd34d) : hex(0x9ab0d0);
    t.outline = ok ? hex(0xe2406a) : hex(0x3a4a6a);
    t.outlineWidth = 10;
    if (ok) {
        // Each entry holds x, y and radius. The first is spelled out as std::array so that the
        // type of the others can be deduced. The sparkles are drawn before the text and therefore
        // lie behind it.
        for (auto [x, y, r] : {std::array{40.0, 40.0, 24.0}, {330.0, 40.0, 20.0}, {320.0, 130.0, 16.0}}) {
            sparkle(cr, x, y, r);
            paint(cr, solid(hex(0xffffff)), hex(0xffc928), 2);
        }
    }
    drawText(cr, ok ? "GOOD!" : "MISS", 180, 85, t);
}

void comboBack(cairo_t* cr) {
    spikes(cr, 200, 100, 190, 120, 16);
    // Halves the height of the burst, so that a radius of 190 spans 95 above and below the centre
    // and fits the 200-high picture. The path keeps its squashed shape after the restore, and
    // painting then uses the normal scale, which keeps the outline equally thick all round.
    cairo_save(cr);
    cairo_translate(cr, 200, 100);
    cairo_scale(cr, 1, 0.5);
    spikes(cr, 0, 0, 190, 130, 16);
    cairo_restore(cr);
    paint(cr, radial(200, 100, 190, hex(0xfff6b0), hex(0xffa82a)), hex(0xe2406a), 5);
    TextStyle t;
    t.size = 40;
    t.lang = Lang::English;
    t.color = hex(0xe2406a);
    t.outline = hex(0xffffff);
    t.outlineWidth = 4;
    drawText(cr, "COMBO", 200, 150, t);
}

void gaugeFrame(cairo_t* cr) {
    roundedRect(cr, 6, 6, 888, 68, 34);
    paint(cr, vertical(6, 74, hex(0x5a3a5a), hex(0x3a2a3a)), hex(0xffffff), 8);
    // The mark stands at 55 percent of the frame's width, at x = 494.4. It is part of the picture,
    // so moving it means drawing the frame again.
    cairo_move_to(cr, 6 + 888 * 0.55, 10);
    cairo_line_to(cr, 6 + 888 * 0.55, 70);
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0xffd34d));
    cairo_stroke(cr);
}

// The bar is 12 smaller than the frame's 888 x 68 shape in both directions, which leaves 6 on each
// side when it is centred there.
void gaugeFill(cairo_t* cr) {
    roundedRect(cr, 0, 0, 876, 56, 28);
    // Three colours from left to right, so the gradient is built by hand. cairo_set_source takes
    // its own reference; the one created here still has to be released with cairo_pattern_destroy.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 876, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.56, 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.82, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.85, 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    gloss(cr, 0, 0, 876, 56, 0.5);
}

void resultPanel(cairo_t* cr) {
    softShadow(cr, 30, 90, 900, 1080, 60, 24);
    roundedRect(cr, 30, 90, 900, 1080, 60);
    paint(cr, vertical(90, 1170, hex(0xfffaf4), hex(0xffe8f0)), hex(0xff8fc0), 14);
    roundedRect(cr, 70, 300, 820, 700, 30);
    paint(cr, solid(hex(0xffffff)), hex(0xffd0e0), 5);
    // Lines at 420, 540, 660, 780 and 900 split the white box into six rows; the last is 100 high,
    // the others 120.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 110, 420 + i * 120);
        cairo_line_to(cr, 850, 420 + i * 120);
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0xffd0e0));
        cairo_stroke(cr);
    }
    // A ribbon with notched ends: the points at x = 800 and 160 cut 40 into each side. It crosses
    // the panel's top edge at y = 90, so it must be painted after the panel.
    cairo_move_to(cr, 120, 40);
    cairo_line_to(cr, 840, 40);
    cairo_line_to(cr, 800, 110);
    cairo_line_to(cr, 840, 180);
    cairo_line_to(cr, 120, 180);
    cairo_line_to(cr, 160, 110);
    cairo_close_path(cr);
    paint(cr, vertical(40, 180, hex(0xff8fc0), hex(0xe2407a)), kLine, 5);
    // The stars are centred on x = 360, 480 and 600, and the middle one is larger.
    for (int i = 0; i < 3; ++i) {
        star(cr, 360 + i * 120, 240, i == 1 ? 50 : 40, i == 1 ? 22 : 17);
        paint(cr, radial(360 + i * 120, 230, 50, hex(0xfff8c0), hex(0xffc928)), kLine, 4);
    }
}

// Painted from back to front: background, light beams, sparkles, curtains, floor and audience.
// Each layer hides parts of the earlier ones, so the order matters.
void stage(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 1080, 1920);
    paint(cr, vertical(0, 1920, hex(0x2a1240), hex(0x6a2a6a)));
    for (int i = 0; i < 5; ++i) {
        double x = 100 + i * 220;
        cairo_move_to(cr, x - 30, 0);
        cairo_line_to(cr, x + 30, 0);
        // Beams widen from 60 at the top and lean further left with each step. The first goes from
        // 70..130 to -20..360, and its colour has faded out completely at y = 1500.
        cairo_line_to(cr, x + 260 - i * 130, 1500);
        cairo_line_to(cr, x - 120 - i * 40, 1500);
        cairo_close_path(cr);
        const Rgb c[] = {hex(0xff8fc0), hex(0x8fd0ff), hex(0xfff4b0), hex(0xb48cff), hex(0x8fffc0)};
        paint(cr, vertical(0, 1500, withAlpha(c[i], 0.35), withAlpha(c[i], 0.0)));
    }
    Scatter s(4);
    for (int i = 0; i < 40; ++i) {
        sparkle(cr, s.next() * 1080, s.next() * 1300, s.range(4, 12));
        paint(cr, solid({1, 1, 1, s.range(0.3, 0.8)}));
    }
    for (int side : {0, 1}) {
        cairo_save(cr);
        // The right curtain is the left one mirrored: x becomes 1080 - x, so 0..200 lands on
        // 1080..880. The save and restore keep the flip from reaching the layers after it.
        if (side) {
            cairo_translate(cr, 1080, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 200, 0);
        cairo_curve_to(cr, 160, 500, 60, 800, 120, 1300);
        cairo_line_to(cr, 0, 1300);
        cairo_close_path(cr);
        paint(cr, vertical(0, 1300, hex(0xd82a4a), hex(0x8a1a3a)), hex(0x4a0a1a), 5);
        cairo_restore(cr);
    }
    cairo_rectangle(cr, 0, 0, 1080, 90);
    paint(cr, vertical(0, 90, hex(0xd82a4a), hex(0xa01a3a)), hex(0x4a0a1a), 5);
    // Twelve half circles of radius 45, spaced 90 apart, fill the width of 1080 exactly. From 0 to
    // pi is the lower half, so they hang down from the band.
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 45 + i * 90, 90, 45, 0, M_PI);
        paint(cr, solid(hex(0xa01a3a)), hex(0x4a0a1a), 4);
    }
    // The floor is wider than the picture, so its side ends are cut off. The dark area painted
    // next hides it from y = 1560 down.
    ellipse(cr, 540, 1480, 620, 150);
    paint(cr, vertical(1330, 1630, hex(0xc87a4a), hex(0x7a3a2a)), hex(0x3a1a1a), 6);
    cairo_rectangle(cr, 0, 1560, 1080, 360);
    paint(cr, vertical(1560, 1920, hex(0x1a0a2a), hex(0x0a0514)));
    // A row of heads, every second one 30 lower, with light sticks at three heights in three
    // repeating colours, so the crowd looks uneven without random numbers.
    for (int i = 0; i < 16; ++i) {
        circle(cr, 40 + i * 68, 1700 + (i % 2) * 30, 40);
        paint(cr, solid(hex(0x2a1a3a)));
        roundedRect(cr, 30 + i * 68, 1600 - (i % 3) * 20, 12, 70, 6);
        const Rgb c[] = {hex(0xff8fc0), hex(0x8fd0ff), hex(0xfff4b0)};
        paint(cr, solid(c[i % 3]));
    }
}

}  // namespace

void addPlayJobs(Jobs& jobs) {
    for (int i = 0; i < paths::kNormalNoteLooks; ++i)
        jobs.push_back({paths::normalNote(i), 160, 160, [i](cairo_t* cr) { normalNote(cr, i); }});
    // o is both the index into kOutfits and the number given to outfitLook, so the two lists must
    // have the same order. With more names than looks, outfitLook would throw when the picture is
    // drawn, not here.
    for (int o = 0; o < int(kOutfits.size()); ++o) {
        for (int k = 0; k < paths::kOjamaLooks; ++k)
            jobs.push_back({paths::ojamaNote(kOutfits[o], k), 160, 160, [o, k](cairo_t* cr) { ojamaNote(cr, o, k); }});
        for (bool pressed : {false, true})
            jobs.push_back({paths::ojamaButton(kOutfits[o], pressed), 260, 260,
                            [o, pressed](cairo_t* cr) { ojamaButton(cr, o, pressed); }});
    }
    for (bool pressed : {false, true})
        jobs.push_back({paths::noteButton(pressed), 260, 260, [pressed](cairo_t* cr) { noteButton(cr, pressed); }});
    jobs.push_back({paths::kTimingMarker, 160, 160, timingMarker});
    jobs.push_back({paths::kBeatPoint, 240, 240, beatPoint});
    // The two signs are one drawer with a flag, so they need the same picture size.
    jobs.push_back({paths::kSignOk, 360, 170, [](cairo_t* cr) { sign(cr, true); }});
    jobs.push_back({paths::kSignNg, 360, 170, [](cairo_t* cr) { sign(cr, false); }});
    jobs.push_back({paths::kComboBack, 400, 200, comboBack});
    jobs.push_back({paths::kGaugeFrame, 900, 80, gaugeFrame});
    jobs.push_back({paths::kGaugeFill, 876, 56, gaugeFill});
    jobs.push_back({paths::kResultPanel, 960, 1200, resultPanel});
    jobs.push_back({paths::kStage, 1080, 1920, stage});
}

}  // namespace content::art
