/*
 * Draws the one hat, ribbon or crown selected by Look, in the same design box as the head it sits
 * on. drawHeadwear picks a case and builds it from simple shapes painted back to front, with
 * flower and bow as reusable ornaments placed by centre and size. Shading limits are given in
 * absolute design units, so moving a shape means moving its gradient numbers as well. Nothing is
 * kept between calls except the state left in the cairo context.
 */
#include <array>
#include <cmath>

#include "art/Girl.h"

namespace content::art {

namespace {

const Rgb kWhite = hex(0xffffff);

// Five petals at 72 degree steps, starting straight up at -pi / 2. Petal centres lie at 0.6 r with
// radius 0.5 r, so the flower reaches 1.1 r: 33 units for r = 30. The petals share one path and
// one paint call; the centre disc then covers the middle where their outlines cross.
void flower(cairo_t* cr, double cx, double cy, double r, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        circle(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.5);
    }
    paint(cr, solid(petals), darker(petals, 0.45), 3);
    circle(cr, cx, cy, r * 0.32);
    paint(cr, solid(hex(0xffd34d)), darker(hex(0xffd34d), 0.4), 2);
}

// side mirrors each loop by flipping the sign of its x offsets. The knot comes last to hide the
// point where both loops meet.
void bow(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * s * 0.6, cy - s * 0.7, cx + side * s * 1.2, cy - s * 0.4, cx + side * s,
                       cy + s * 0.1);
        cairo_curve_to(cr, cx + side * s * 1.1, cy + s * 0.6, cx + side * s * 0.5, cy + s * 0.6, cx, cy);
        cairo_close_path(cr);
        paint(cr, vertical(cy - s * 0.6, cy + s * 0.6, lighter(c, 0.3), darker(c, 0.1)), kInk, 4);
    }
    circle(cr, cx, cy, s * 0.22);
    paint(cr, solid(darker(c, 0.1)), kInk, 4);
}

}  // namespace

// Called after the front hair in drawGirl, so it lies on top of the bangs. headwearColor is not
// used by the flower crown, chef hat or tiara, whose colours are fixed, and on the nurse cap it
// tints only the cross.
void drawHeadwear(cairo_t* cr, const Look& look) {
    const Rgb c = look.headwearColor;
    switch (look.headwear) {
        case Headwear::None: break;
        case Headwear::Ribbon:
            bow(cr, 420, 135, 62, c);
            star(cr, 175, 190, 30, 13, 5, -0.3);
            paint(cr, radial(172, 185, 30, hex(0xfff7b0), hex(0xffc928)), darker(hex(0xffc928), 0.45), 4);
            break;
        case Headwear::FlowerCrown: {
            const Rgb colors[] = {hex(0xff8fb8), hex(0xffffff), hex(0xffb347), hex(0xc59bff)};
            for (int i = 0; i < 7; ++i) {
                // Spreads seven flowers evenly from 1.12 pi to 1.88 pi, over the top of the head.
                // The middle one, i = 3, falls at 1.5 pi and so at (300, 125). Each leaf is
                // painted before its own flower, which overlaps it.
                double a = M_PI * (1.12 + i * 0.76 / 6);
                double x = 300 + std::cos(a) * 190, y = 300 + std::sin(a) * 175;
                ellipse(cr, x + 18, y + 6, 16, 8);
                paint(cr, solid(hex(0x6cc36c)), hex(0x2f7a3a), 3);
                // Four colours for seven flowers: the last three repeat the first three.
                flower(cr, x, y, 30, colors[i % 4]);
            }
            break;
        }
        case Headwear::KinderHat:
            // The chin strap is two mirrored curves in a single stroke. It is drawn before the
            // brim so that the hat lies above it.
            cairo_move_to(cr, 120, 350);
            cairo_curve_to(cr, 150, 420, 200, 470, 250, 480);
            cairo_move_to(cr, 480, 350);
            cairo_curve_to(cr, 450, 420, 400, 470, 350, 480);
            cairo_set_line_width(cr, 6);
            setColor(cr, hex(0xd08a2a));
            cairo_stroke(cr);
            ellipse(cr, 300, 165, 235, 50);
            paintShaded(cr, c, 115, 215, kInk, 5);
            cairo_new_path(cr);
            // Upper half circle whose top is at 168 - 165 = 3, the same value the shading starts
            // from; closing the path gives it a flat base.
            cairo_arc(cr, 300, 168, 165, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            paintShaded(cr, c, 3, 168, kInk, 5);
            // The band is as wide as the dome at its upper edge: at y = 138 the half width is
            // about 162, giving 138 to 462.
            cairo_rectangle(cr, 137, 138, 326, 26);
            paint(cr, solid(hex(0xff7b7b)));
            gloss(cr, 170, 20, 260, 140, 0.5);
            break;
        case Headwear::Beret:
            ellipse(cr, 280, 130, 200, 72);
            paintShaded(cr, c, 58, 202, kInk, 5);
            circle(cr, 290, 58, 14);
            paint(cr, solid(darker(c, 0.1)), kInk, 4);
            gloss(cr, 150, 70, 220, 90, 0.35);
            break;
        case Headwear::Kerchief:
            cairo_move_to(cr, 105, 250);
            cairo_curve_to(cr, 110, 90, 490, 90, 495, 250);
            cairo_curve_to(cr, 400, 200, 200, 200, 105, 250);
            cairo_close_path(cr);
            paintShaded(cr, c, 90, 250, kInk, 5);
            for (int i = 0; i < 6; ++i) {
                // The sine lifts the middle dots by up to 10 units, so the row bows gently with
                // the cloth: y is 170 at i = 0 and about 160 at i = 3.
                circle(cr, 170 + i * 52, 170 - std::sin(i * 0.6) * 10, 7);
                paint(cr, solid(kWhite));
            }
            break;
        case Headwear::PoliceCap:
            cairo_move_to(cr, 140, 180);
            cairo_line_to(cr, 110, 70);
            cairo_curve_to(cr, 250, 20, 350, 20, 490, 70);
            cairo_line_to(cr, 460, 180);
            cairo_close_path(cr);
            paintShaded(cr, c, 20, 180, kInk, 5);
            cairo_rectangle(cr, 140, 150, 320, 36);
            paint(cr, solid(hex(0x1a1a2e)), kInk, 4);
            // The visor overlaps the lower edge of the band, so it has to follow it.
            ellipse(cr, 300, 198, 150, 26);
            paint(cr, vertical(175, 225, hex(0x333344), hex(0x0d0d14)), kInk, 4);
            star(cr, 300, 112, 34, 16);
            paint(cr, radial(295, 105, 36, hex(0xfff3a0), hex(0xf0b400)), darker(hex(0xf0b400), 0.5), 4);
            break;
        case Headwear::CatEars:
            for (int side : {-1, 1}) {
                double x = 300 + side * 130;
                // Offsets are multiplied by side to mirror the ear. The right one has its base at
                // x = 360 and 490 with the tip at 460; the left one has 240, 110 and 140.
                cairo_move_to(cr, x - side * 70, 150);
                cairo_line_to(cr, x + side * 30, 20);
                cairo_line_to(cr, x + side * 60, 175);
                cairo_close_path(cr);
                paintShaded(cr, c, 20, 175, kInk, 5);
                cairo_move_to(cr, x - side * 40, 145);
                cairo_line_to(cr, x + side * 25, 60);
                cairo_line_to(cr, x + side * 40, 155);
                cairo_close_path(cr);
                paint(cr, solid(hex(0xffb3c6)));
            }
            break;
        case Headwear::NurseCap:
            cairo_move_to(cr, 200, 150);
            cairo_line_to(cr, 225, 60);
            cairo_line_to(cr, 375, 60);
            cairo_line_to(cr, 400, 150);
            cairo_curve_to(cr, 330, 130, 270, 130, 200, 150);
            cairo_close_path(cr);
            paintShaded(cr, kWhite, 60, 150, kInk, 5);
            // Both bars are centred on (300, 98) and filled as one path. Cairo's default winding
            // rule keeps the square where they overlap filled.
            cairo_rectangle(cr, 290, 72, 20, 52);
            cairo_rectangle(cr, 274, 88, 52, 20);
            paint(cr, solid(c));
            break;
        case Headwear::ChefHat:
            for (auto [x, y, r] : {std::array{205.0, 70.0, 62.0},
                                   {300.0, 50.0, 72.0},
                                   {395.0, 70.0, 62.0},
                                   {250.0, 100.0, 60.0},
                                   {350.0, 100.0, 60.0}}) {
                circle(cr, x, y, r);
            }
            paintShaded(cr, kWhite, -20, 160, kInk, 5);
            // Repeats the five puffs with radii 5 smaller and no outline. This paints over the
            // outline arcs that cross the inside of the hat and leaves only the outer rim.
            for (auto [x, y, r] : {std::array{205.0, 70.0, 57.0},
                                   {300.0, 50.0, 67.0},
                                   {395.0, 70.0, 57.0},
                                   {250.0, 100.0, 55.0},
                                   {350.0, 100.0, 55.0}}) {
                circle(cr, x, y, r);
            }
            paint(cr, vertical(-20, 160, kWhite, hex(0xeeeef4)));
            // Painted last to cover the bottoms of the puffs, which reach down to y = 160.
            roundedRect(cr, 170, 120, 260, 60, 14);
            paintShaded(cr, kWhite, 120, 180, kInk, 5);
            break;
        case Headwear::BaseballCap:
            cairo_new_path(cr);
            cairo_arc(cr, 300, 185, 178, M_PI * 1.02, M_PI * 1.98);
            cairo_close_path(cr);
            paintShaded(cr, c, 7, 185, kInk, 5);
            // Centred at 215 rather than 300, so the peak points to the left.
            ellipse(cr, 215, 188, 140, 30);
            paint(cr, vertical(160, 218, lighter(c, 0.1), darker(c, 0.3)), kInk, 5);
            circle(cr, 300, 10, 12);
            paint(cr, solid(c), kInk, 4);
            star(cr, 300, 105, 36, 16);
            paint(cr, solid(kWhite), kInk, 3);
            break;
        case Headwear::Tiara:
            cairo_move_to(cr, 200, 150);
            // Odd points are valleys at y = 120 and even ones are spikes at 80, except the centre
            // spike, i = 4, which rises to 40.
            for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 200 + i * 25, i % 2 ? 120 : (i == 4 ? 40 : 80));
            cairo_line_to(cr, 400, 150);
            cairo_curve_to(cr, 330, 135, 270, 135, 200, 150);
            cairo_close_path(cr);
            paint(cr, vertical(40, 150, hex(0xfff4a8), hex(0xe0a800)), darker(hex(0xe0a800), 0.5), 4);
            for (int i = 0; i < 3; ++i) {
                circle(cr, 250 + i * 50, 128, i == 1 ? 14 : 10);
                paint(cr, radial(247 + i * 50, 124, 14, hex(0xffc0e0), hex(0xe0307a)), kInk, 2);
            }
            break;
    }
}

}  // namespace content::art
