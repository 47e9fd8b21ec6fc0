/*
 * Draws the small item that goes with a costume, from a microphone to a fan, at a given centre and
 * size. drawProp moves and scales the context so that each case can use fixed coordinates around
 * (0, 0), and then builds the item from back to front. Two helpers supply plain lines and outlined
 * sticks. Some cases also turn the context, and one restore at the end undoes all of it for the
 * caller.
 */
#include <cmath>

#include "art/Girl.h"

namespace content::art {

namespace {

const Rgb kWhite = hex(0xffffff);

// Leaves its width, cap and colour set on the context. It strokes the whole current path, so the
// path must be empty before the call.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, c);
    cairo_stroke(cr);
}

// A stick shape drawn with an outline: dark wide line under a coloured one.
void stick(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    // Half of the extra 8 shows on each side, so a stick of width 18 gets a dark border of 4,
    // round ends included.
    line(cr, x0, y0, x1, y1, width + 8, kInk);
    line(cr, x0, y0, x1, y1, width, c);
}

}  // namespace

void drawProp(cairo_t* cr, Prop prop, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Outlines scale along with the shapes: at size 130 the factor is about 0.76 and a line of 5
    // becomes 3.8. size is a scale and not a strict box, as the balloon reaches up to y -126. It
    // must not be 0, because cairo then puts the context into an error state and ignores later
    // drawing.
    cairo_scale(cr, size / 170, size / 170);
    switch (prop) {
        case Prop::None: break;
        case Prop::Microphone:
            // Positive angles turn clockwise on screen, as y points down, so 0.35 (about 20
            // degrees) tips the head to the right.
            cairo_rotate(cr, 0.35);
            roundedRect(cr, -14, -5, 28, 90, 12);
            paint(cr, vertical(-5, 85, hex(0xff7eb6), hex(0xc2407a)), kInk, 5);
            circle(cr, 0, -30, 36);
            paint(cr, radial(-10, -42, 44, hex(0xffffff), hex(0x9a9aae)), kInk, 5);
            for (int i = -2; i <= 2; ++i) line(cr, i * 12, -60, i * 12, 0, 2, {0.4, 0.4, 0.5, 0.5});
            roundedRect(cr, -20, -4, 40, 14, 5);
            paint(cr, solid(hex(0xffd34d)), kInk, 4);
            break;
        case Prop::Flask:
            cairo_move_to(cr, -16, -70);
            cairo_line_to(cr, 16, -70);
            cairo_line_to(cr, 16, -20);
            cairo_line_to(cr, 58, 60);
            cairo_curve_to(cr, 62, 75, 52, 80, 40, 80);
            cairo_line_to(cr, -40, 80);
            cairo_curve_to(cr, -52, 80, -62, 75, -58, 60);
            cairo_line_to(cr, -16, -20);
            cairo_close_path(cr);
            paint(cr, solid({1, 1, 1, 0.7}), kInk, 5);
            // The liquid follows the glass: at y 20 the wall is at x 37 and the surface ends at
            // 38, so it meets the outline without a gap. It is painted after the half-clear glass,
            // which would otherwise pale it.
            cairo_move_to(cr, -38, 20);
            cairo_line_to(cr, 38, 20);
            cairo_line_to(cr, 55, 62);
            cairo_curve_to(cr, 57, 72, 50, 75, 40, 75);
            cairo_line_to(cr, -40, 75);
            cairo_curve_to(cr, -50, 75, -57, 72, -55, 62);
            cairo_close_path(cr);
            paint(cr, vertical(20, 75, hex(0x8cff9e), hex(0x22b44a)));
            for (auto [x, y] : {std::pair{-10.0, 45.0}, {15.0, 35.0}, {0.0, -40.0}}) {
                circle(cr, x, y, 7);
                paint(cr, solid({1, 1, 1, 0.8}));
            }
            roundedRect(cr, -20, -80, 40, 14, 4);
            paint(cr, solid(hex(0xb07a4a)), kInk, 4);
            break;
        // The braces are needed: without them the later case labels would jump past the
        // initialised arrays, which does not compile.
        case Prop::Bouquet: {
            cairo_move_to(cr, -50, -20);
            cairo_line_to(cr, 50, -20);
            cairo_line_to(cr, 6, 85);
            cairo_line_to(cr, -6, 85);
            cairo_close_path(cr);
            paint(cr, vertical(-20, 85, hex(0xfff0f6), hex(0xffb3d0)), kInk, 5);
            const Rgb petals[] = {hex(0xff6f91), hex(0xffd34d), hex(0xb48cff)};
            const double spots[][2] = {{-30, -40}, {28, -42}, {0, -62}};
            for (int i = 0; i < 3; ++i) {
                for (int k = 0; k < 6; ++k) {
                    double a = k * M_PI / 3;
                    // Six circles, 60 degrees apart, join one path before it is painted. They lie
                    // 16 from the middle with radius 14, so a spot of radius 2 stays open there
                    // until the pale disc covers it.
                    circle(cr, spots[i][0] + std::cos(a) * 16, spots[i][1] + std::sin(a) * 16, 14);
                }
                paint(cr, solid(petals[i]), darker(petals[i], 0.45), 3);
                circle(cr, spots[i][0], spots[i][1], 10);
                paint(cr, solid(hex(0xfff2a8)));
            }
            heart(cr, 0, 30, 12);
            paint(cr, solid(hex(0xff6f91)));
            break;
        }
        case Prop::Balloon:
            cairo_move_to(cr, 0, 80);
            cairo_curve_to(cr, 20, 40, -20, 10, 0, -20);
            cairo_set_line_width(cr, 3);
            setColor(cr, kInk);
            cairo_stroke(cr);
            ellipse(cr, 0, -70, 48, 56);
            paint(cr, radial(-15, -90, 70, hex(0xff9a9a), hex(0xe23a4a)), kInk, 5);
            ellipse(cr, -18, -92, 10, 16);
            paint(cr, solid({1, 1, 1, 0.6}));
            break;
        case Prop::Bread:
            cairo_rotate(cr, -0.7);
            ellipse(cr, 0, 0, 95, 30);
            paint(cr, vertical(-30, 30, hex(0xf2b46a), hex(0xb8702e)), kInk, 5);
            for (int i = -2; i <= 2; ++i) line(cr, i * 32 - 10, -12, i * 32 + 12, 12, 5, hex(0xffe0a8));
            break;
        case Prop::Baton:
            cairo_rotate(cr, 0.4);
            roundedRect(cr, -16, -80, 32, 120, 14);
            paint(cr, vertical(-80, 40, hex(0xff8a8a), hex(0xe0202a)), kInk, 5);
            roundedRect(cr, -18, 35, 36, 50, 8);
            paint(cr, solid(hex(0x333344)), kInk, 5);
            roundedRect(cr, -8, -72, 8, 90, 4);
            paint(cr, solid({1, 1, 1, 0.5}));
            break;
        case Prop::Puppy:
            // The ears at x -50 and 50 come first so that the head, which reaches 56 to each side,
            // covers their inner parts.
            for (int side : {-1, 1}) {
                ellipse(cr, side * 50, -10, 22, 42);
                paint(cr, solid(hex(0x9a6a44)), kInk, 5);
            }
            ellipse(cr, 0, 0, 56, 50);
            paint(cr, radial(-10, -14, 70, hex(0xfff4e0), hex(0xf0c890)), kInk, 5);
            for (int side : {-1, 1}) {
                circle(cr, side * 20, -6, 8);
                paint(cr, solid(hex(0x2a1a1a)));
                circle(cr, side * 20 - 3, -9, 3);
                paint(cr, solid(kWhite));
            }
            ellipse(cr, 0, 14, 11, 8);
            paint(cr, solid(hex(0x2a1a1a)));
            heart(cr, 0, 34, 8);
            paint(cr, solid(hex(0xff6f91)));
            break;
        case Prop::Scissors:
            cairo_rotate(cr, 0.3);
            for (int side : {-1, 1}) {
                // Each half turns about the pivot at (0, 0) inside its own save and restore, or
                // the second angle would add to the first. For side 1 the tip moves to about x 26
                // while its ring swings to about -5, so the halves cross.
                cairo_save(cr);
                cairo_rotate(cr, side * 0.28);
                cairo_move_to(cr, -7, 0);
                cairo_line_to(cr, 0, -95);
                cairo_line_to(cr, 7, 0);
                cairo_close_path(cr);
                paint(cr, vertical(-95, 0, hex(0xffffff), hex(0xa0a8b8)), kInk, 4);
                circle(cr, side * 6, 38, 22);
                cairo_set_line_width(cr, 14);
                setColor(cr, kInk);
                // Keeping the path lets the same circle be stroked twice: 14 wide in dark, then 8
                // in pink, which leaves a dark edge of 3 on both sides.
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 8);
                setColor(cr, hex(0xff6f91));
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            circle(cr, 0, 0, 7);
            paint(cr, solid(hex(0xffd34d)), kInk, 3);
            break;
        case Prop::Syringe:
            cairo_rotate(cr, 0.5);
            roundedRect(cr, -22, -50, 44, 100, 8);
            paint(cr, solid({0.85, 0.95, 1, 0.9}), kInk, 5);
            roundedRect(cr, -18, -10, 36, 56, 5);
            paint(cr, solid(hex(0xff8fb8)));
            for (int i = 0; i < 4; ++i) line(cr, -22, -35 + i * 20, -8, -35 + i * 20, 3, kInk);
            line(cr, 0, 50, 0, 85, 5, hex(0x9aa0b0));
            stick(cr, 0, -50, 0, -80, 10, hex(0xdddde8));
            roundedRect(cr, -28, -92, 56, 14, 5);
            paint(cr, solid(hex(0xdddde8)), kInk, 4);
            break;
        case Prop::Pan:
            cairo_rotate(cr, -0.5);
            stick(cr, 40, 0, 110, 0, 18, hex(0x6a4a3a));
            circle(cr, -10, 0, 58);
            paint(cr, radial(-20, -14, 70, hex(0x6a6a7a), hex(0x2a2a34)), kInk, 5);
            ellipse(cr, -12, 0, 34, 28);
            paint(cr, solid(kWhite), hex(0xdddddd), 2);
            circle(cr, -6, -2, 13);
            paint(cr, radial(-9, -5, 14, hex(0xffe27a), hex(0xffa800)));
            break;
        case Prop::Bat:
            cairo_rotate(cr, -0.55);
            cairo_move_to(cr, -10, 70);
            cairo_line_to(cr, -22, -110);
            cairo_curve_to(cr, -22, -135, 22, -135, 22, -110);
            cairo_line_to(cr, 10, 70);
            cairo_close_path(cr);
            paint(cr, vertical(-130, 70, hex(0xf8d8a0), hex(0xc08a4a)), kInk, 5);
            // The grip reaches 13 to each side, just over the bat's 12.7 at y 30, so no strip of
            // wood colour shows beside it.
            roundedRect(cr, -13, 30, 26, 40, 5);
            paint(cr, solid(hex(0x333355)));
            ellipse(cr, 0, 75, 16, 7);
            paint(cr, solid(hex(0xc08a4a)), kInk, 4);
            break;
        case Prop::Coin:
            circle(cr, 0, 0, 60);
            paint(cr, radial(-18, -20, 80, hex(0xfff6b0), hex(0xe8a800)), darker(hex(0xe8a800), 0.5), 6);
            star(cr, 0, 0, 30, 13);
            paint(cr, solid(hex(0xfff2a0)), darker(hex(0xe8a800), 0.4), 3);
            break;
        case Prop::Umbrella:
            stick(cr, 0, -40, 0, 80, 6, hex(0x8a5a3a));
            cairo_move_to(cr, -95, -30);
            cairo_curve_to(cr, -90, -120, 90, -120, 95, -30);
            for (int i = 3; i >= -3; i -= 2) {
                cairo_curve_to(cr, i * 32 + 20, -45, i * 32 - 10, -45, (i - 2) * 32 + 1, -30);
            }
            cairo_close_path(cr);
            paint(cr, vertical(-110, -30, hex(0x9ad8ff), hex(0x3a8ee0)), kInk, 5);
            break;
        case Prop::Fan:
            stick(cr, 0, 20, 0, 90, 8, hex(0xc08a4a));
            circle(cr, 0, -30, 62);
            paint(cr, radial(-10, -40, 80, hex(0xffffff), hex(0x9ad8ff)), kInk, 5);
            // The stroke inside the loop empties the path, so the next arc starts without a
            // joining line. Each arc sits 14 to the right of the last and 6 lower.
            for (int i = 0; i < 3; ++i) {
                cairo_arc(cr, -10 + i * 14, -20 + i * 6, 18, 0, M_PI);
                cairo_set_line_width(cr, 4);
                setColor(cr, hex(0x3a8ee0));
                cairo_stroke(cr);
            }
            break;
    }
    // Every case breaks to here, so the save at the top is matched even for None. A return inside
    // a case would leave the shift, scale and turn in the caller's context.
    cairo_restore(cr);
}

}  // namespace content::art
