/*
 * Paints a chibi girl as layered cairo paths in a design box 600 units wide, with the figure's
 * middle at x = 300. drawGirl places the box and calls the part painters from back to front, so
 * that later parts cover the joins of earlier ones; drawGirlBust wraps it in a clip. The parts
 * read colours and styles from Look and share the cairo context, whose line width, cap and current
 * path carry over between steps. Open arcs therefore follow a cairo_new_path, since cairo would
 * otherwise join them by a line to a leftover point.
 */
#include "art/Girl.h"

#include <cmath>

namespace content::art {

// These two have external linkage only because Girl.h, included above, declares them extern; a
// plain namespace-scope const would be private to this source file.
const Rgb kSkin = hex(0xffe3d0);
const Rgb kInk = hex(0x5a3a3a);

namespace {

constexpr double kHandRightX = 408, kHandY = 628;

// Runs draw twice, the second time reflected about x = 300: the transform maps x to 600 - x, so a
// point at 150 lands at 450. Gradients set inside draw are flipped too, and the restore keeps the
// flip from reaching later parts.
void mirrored(cairo_t* cr, auto&& draw) {
    draw();
    cairo_save(cr);
    cairo_translate(cr, 600, 0);
    cairo_scale(cr, -1, 1);
    draw();
    cairo_restore(cr);
}

// Expects a finished path. top and bottom are the ends of the gradient in design units, so callers
// pass roughly the vertical extent of their shape.
void hairPaint(cairo_t* cr, const Look& look, double top, double bottom) {
    paint(cr, vertical(top, bottom, lighter(look.hair, 0.18), darker(look.hair, 0.18)), darker(look.hair, 0.55), 5);
}

void twinTail(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 150, 215);
    cairo_curve_to(cr, 40, 260, 20, 470, 60, 640);
    cairo_curve_to(cr, 70, 690, 95, 720, 120, 735);
    cairo_curve_to(cr, 100, 640, 140, 560, 130, 470);
    cairo_curve_to(cr, 125, 380, 160, 320, 190, 280);
    cairo_close_path(cr);
    hairPaint(cr, look, 215, 735);
    // One open strand line inside the tail; it relies on hairPaint having used up the outline
    // path, or the stroke would trace that as well.
    cairo_move_to(cr, 95, 330);
    cairo_curve_to(cr, 70, 430, 75, 540, 95, 620);
    setColor(cr, withAlpha(darker(look.hair, 0.4), 0.6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, 152, 228, 24);
    paint(cr, radial(146, 220, 26, lighter(look.accent, 0.4), look.accent), darker(look.accent, 0.5), 4);
}

}  // namespace

// The style-specific hair is painted first and the skull cap last, so the cap covers the roots.
// The long hair, for instance, starts at (120, 260), inside the cap ellipse that spans x 95 to
// 505.
void drawHairBack(cairo_t* cr, const Look& look) {
    switch (look.hairStyle) {
        case HairStyle::TwinTails: mirrored(cr, [&] { twinTail(cr, look); }); break;
        case HairStyle::Ponytail:
            cairo_move_to(cr, 420, 170);
            cairo_curve_to(cr, 560, 160, 600, 330, 560, 470);
            cairo_curve_to(cr, 540, 540, 520, 600, 540, 660);
            cairo_curve_to(cr, 480, 610, 470, 520, 480, 430);
            cairo_curve_to(cr, 490, 330, 460, 260, 420, 230);
            cairo_close_path(cr);
            hairPaint(cr, look, 170, 660);
            circle(cr, 440, 190, 22);
            paint(cr, solid(look.accent), darker(look.accent, 0.5), 4);
            break;
        case HairStyle::Long:
            cairo_move_to(cr, 120, 260);
            cairo_curve_to(cr, 90, 420, 95, 560, 110, 650);
            cairo_curve_to(cr, 160, 630, 200, 665, 240, 640);
            cairo_line_to(cr, 360, 640);
            cairo_curve_to(cr, 400, 665, 440, 630, 490, 650);
            cairo_curve_to(cr, 505, 560, 510, 420, 480, 260);
            cairo_close_path(cr);
            hairPaint(cr, look, 260, 660);
            break;
        case HairStyle::Bun:
            circle(cr, 300, 118, 72);
            hairPaint(cr, look, 46, 190);
            break;
        // Nothing hangs behind the cap for this style; its shape is chosen after the switch
        // instead.
        case HairStyle::Bob: break;
    }
    ellipse(cr, 300, 300, 205, 196);
    if (look.hairStyle == HairStyle::Bob) {
        // Drops the ellipse just added, so that the bob outline replaces the cap rather than being
        // filled together with it.
        cairo_new_path(cr);
        cairo_move_to(cr, 100, 300);
        cairo_curve_to(cr, 95, 140, 505, 140, 500, 300);
        cairo_curve_to(cr, 505, 400, 490, 470, 470, 500);
        cairo_curve_to(cr, 420, 480, 180, 480, 130, 500);
        cairo_curve_to(cr, 110, 470, 95, 400, 100, 300);
        cairo_close_path(cr);
    }
    hairPaint(cr, look, 100, 500);
}

void drawHairFront(cairo_t* cr, const Look& look) {
    // Side locks beside the cheeks.
    mirrored(cr, [&] {
        cairo_move_to(cr, 118, 290);
        cairo_curve_to(cr, 105, 380, 115, 450, 150, 500);
        cairo_curve_to(cr, 150, 440, 160, 380, 178, 330);
        cairo_close_path(cr);
        hairPaint(cr, look, 290, 500);
    });
    // Bangs over the forehead, with a scalloped edge.
    cairo_move_to(cr, 112, 330);
    cairo_curve_to(cr, 100, 150, 220, 100, 300, 100);
    cairo_curve_to(cr, 380, 100, 500, 150, 488, 330);
    // The lower edge runs back from right to left: tips at x = 395, 300 and 205 hang to about y =
    // 300, with notches between them rising to about 230.
    cairo_curve_to(cr, 470, 290, 455, 260, 440, 245);
    cairo_curve_to(cr, 430, 275, 415, 290, 395, 300);
    cairo_curve_to(cr, 395, 270, 385, 245, 370, 230);
    cairo_curve_to(cr, 350, 265, 325, 285, 300, 292);
    cairo_curve_to(cr, 300, 262, 290, 240, 275, 225);
    cairo_curve_to(cr, 255, 262, 230, 285, 205, 298);
    cairo_curve_to(cr, 210, 272, 205, 250, 195, 238);
    cairo_curve_to(cr, 170, 265, 140, 290, 112, 330);
    cairo_close_path(cr);
    hairPaint(cr, look, 100, 300);
    // Shine band.
    cairo_move_to(cr, 170, 170);
    cairo_curve_to(cr, 230, 140, 370, 140, 430, 170);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {1, 1, 1, 0.35});
    cairo_stroke(cr);
}

namespace {

// Layers white, iris, pupil, highlights and lash, each over the last. Scale shrinks the shapes but
// not the line widths or the iris gradient, which stays at cy plus or minus 40. Both eyes use the
// same highlight offsets, so the light falls from the upper left on each.
void openEye(cairo_t* cr, const Look& look, double cx, double cy, double scale) {
    ellipse(cr, cx, cy, 34 * scale, 45 * scale);
    paint(cr, solid(hex(0xffffff)), kInk, 3);
    ellipse(cr, cx, cy + 3, 29 * scale, 40 * scale);
    paint(cr, vertical(cy - 40, cy + 40, darker(look.eyes, 0.55), lighter(look.eyes, 0.35)));
    ellipse(cr, cx, cy + 2, 14 * scale, 21 * scale);
    paint(cr, solid(darker(look.eyes, 0.75)));
    circle(cr, cx - 11 * scale, cy - 17 * scale, 11 * scale);
    circle(cr, cx + 11 * scale, cy + 16 * scale, 5 * scale);
    paint(cr, solid({1, 1, 1, 0.95}));
    // Upper lash line.
    cairo_new_path(cr);
    // With y pointing down, angles from pi to 2 pi pass over the top, so this range gives an
    // upward arch.
    cairo_arc(cr, cx, cy + 4, 38 * scale, M_PI * 1.12, M_PI * 1.88);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x3a2323));
    cairo_stroke(cr);
}

void closedEye(cairo_t* cr, double cx, double cy, bool smiling) {
    cairo_new_path(cr);
    // Smiling arches upwards, peaking at cy - 14. The other branch goes backwards through pi / 2
    // and sags to cy + 14. The shifted centres put the ends of both curves close to cy.
    if (smiling) cairo_arc(cr, cx, cy + 12, 26, M_PI * 1.15, M_PI * 1.85);
    else cairo_arc_negative(cr, cx, cy - 12, 26, M_PI * 0.85, M_PI * 0.15);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x3a2323));
    cairo_stroke(cr);
}

// A positive tilt lowers the inner ends and raises the outer ones. With 9, the left brow runs from
// y = 253 outside to 271 inside; with -8 it runs from 270 to 254, which looks worried.
void brows(cairo_t* cr, double tilt) {
    for (int side : {-1, 1}) {
        double cx = 300 + side * 64;
        cairo_move_to(cr, cx - 24, 262 - side * tilt * -1);
        cairo_line_to(cr, cx + 24, 262 + side * tilt * -1);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, withAlpha(kInk, 0.8));
        cairo_stroke(cr);
    }
}

}  // namespace

void drawFace(cairo_t* cr, const Look& look, Face face) {
    ellipse(cr, 300, 312, 172, 158);
    paint(cr, radial(280, 280, 200, lighter(kSkin, 0.4), darker(kSkin, 0.04)), kInk, 5);
    const double ey = 338;
    switch (face) {
        case Face::Wink:
            openEye(cr, look, 238, ey, 1);
            closedEye(cr, 362, ey, true);
            break;
        case Face::Sleepy:
            closedEye(cr, 238, ey, false);
            closedEye(cr, 362, ey, false);
            break;
        case Face::Grin:
            closedEye(cr, 238, ey, true);
            closedEye(cr, 362, ey, true);
            break;
        case Face::Surprised:
            openEye(cr, look, 238, ey, 0.85);
            openEye(cr, look, 362, ey, 0.85);
            break;
        // Smile, Sad and Determined share plain open eyes; brows and mouth tell them apart.
        default: openEye(cr, look, 238, ey, 1); openEye(cr, look, 362, ey, 1);
    }
    if (face == Face::Sad) brows(cr, -8);
    else if (face == Face::Determined) brows(cr, 9);
    for (int side : {-1, 1}) {
        ellipse(cr, 300 + side * 92, 402, 30, 15);
        paint(cr, radial(300 + side * 92, 402, 30, hex(0xff8fa3, 0.6), hex(0xff8fa3, 0.0)));
    }
    const double my = 410;
    cairo_new_path(cr);
    switch (face) {
        case Face::Grin:
        case Face::Wink:
            cairo_move_to(cr, 272, my - 6);
            // The curve bottoms out at my + 21, so the tongue, which ends at my + 18, stays inside
            // the mouth.
            cairo_curve_to(cr, 280, my + 30, 320, my + 30, 328, my - 6);
            cairo_close_path(cr);
            paint(cr, solid(hex(0xd9485f)), kInk, 4);
            ellipse(cr, 300, my + 12, 12, 6);
            paint(cr, solid(hex(0xff9aa8)));
            break;
        case Face::Surprised:
            ellipse(cr, 300, my + 4, 11, 14);
            paint(cr, solid(hex(0xd9485f)), kInk, 4);
            break;
        case Face::Sad:
            // Going backwards from 1.85 pi passes over the top, which turns the mouth down.
            cairo_arc_negative(cr, 300, my + 18, 16, M_PI * 1.85, M_PI * 1.15);
            cairo_set_line_width(cr, 5);
            setColor(cr, kInk);
            cairo_stroke(cr);
            cairo_move_to(cr, 384, 380);
            cairo_curve_to(cr, 372, 400, 376, 415, 386, 415);
            cairo_curve_to(cr, 396, 415, 398, 400, 384, 380);
            paint(cr, solid(hex(0x8fd3ff, 0.9)), hex(0x4a9fd8), 2);
            break;
        case Face::Sleepy:
            ellipse(cr, 300, my + 2, 8, 5);
            paint(cr, solid(hex(0xd9485f)), kInk, 3);
            break;
        default:
            cairo_arc(cr, 300, my - 8, 17, M_PI * 0.2, M_PI * 0.8);
            cairo_set_line_width(cr, 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColor(cr, kInk);
            cairo_stroke(cr);
    }
    if (look.glasses) {
        for (int side : {-1, 1}) {
            roundedRect(cr, 300 + side * 62 - 50, ey - 42, 100, 84, 30);
            setColor(cr, {1, 1, 1, 0.18});
            // Keeps the path so that the same lens outline can be stroked afterwards.
            cairo_fill_preserve(cr);
            setColor(cr, hex(0x5a4a8a));
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
        // Spans the gap between the lens edges, 288 and 312, using the colour and width left by
        // the frame stroke.
        cairo_move_to(cr, 288, ey - 8);
        cairo_line_to(cr, 312, ey - 8);
        cairo_stroke(cr);
    }
}

void drawGirl(cairo_t* cr, const Look& look, Face face, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    ellipse(cr, 300, 860, 150, 22);
    paint(cr, radial(300, 860, 150, {0, 0, 0, 0.25}, {0, 0, 0, 0}));
    drawHairBack(cr, look);
    drawBody(cr, look, true);
    drawFace(cr, look, face);
    drawHairFront(cr, look);
    drawHeadwear(cr, look);
    if (look.prop != Prop::None) {
        // The prop goes in before the hand circle, so the fingers appear to close over it.
        drawProp(cr, look.prop, kHandRightX + 24, kHandY - 50, 215);
        circle(cr, kHandRightX, kHandY, 24);
        paint(cr, solid(kSkin), kInk, 4);
    }
    cairo_restore(cr);
}

void drawGirlBust(cairo_t* cr, const Look& look, Face face, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The clip is set in design units and reaches past the box, keeping tall hats such as one that
    // rises to y = -22.
    cairo_rectangle(cr, -100, -100, 800, 760);
    cairo_clip(cr);
    // Undoes the placement in reverse order, because drawGirl applies it again. The clip stays
    // where it was set, as later transforms do not move it. scale must not be zero.
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_translate(cr, -x, -y);
    drawGirl(cr, look, face, x, y, scale);
    cairo_restore(cr);
}

}  // namespace content::art
