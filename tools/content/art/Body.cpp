/*
 * Paints a figure from the neck down to the shoes with cairo, in fixed coordinates that are mostly
 * mirrored about x = 300. Later shapes cover earlier ones, so the order of calls decides what is
 * visible: legs and neck first, then skirt, torso, arms and trimmings. Some helpers only leave a
 * path on the context for the paint call that follows, while others paint at once. The look
 * supplies the garment and its colours, and the garment selects one branch that dresses the
 * figure.
 */
#include <cmath>

#include "art/Girl.h"

namespace content::art {

namespace {

const Rgb kWhite = hex(0xffffff);

// The top and bottom given here are the vertical span of the colour gradient, so callers pass
// roughly the extent of the shape they have just outlined.
void shaded(cairo_t* cr, Rgb c, double top, double bottom) { paintShaded(cr, c, top, bottom, kInk, 5); }

// The legs span x = 258 to 294 and 306 to 342, which leaves them mirrored about 300. They begin at
// y = 690, and the skirts painted later hide their upper ends.
void legs(cairo_t* cr, const Look& look) {
    for (double x : {258.0, 306.0}) {
        roundedRect(cr, x, 690, 36, 140, 16);
        shaded(cr, kSkin, 690, 830);
        // One unit wider than the leg on each side, so that it covers the leg's outline.
        roundedRect(cr, x - 1, 770, 38, 56, 10);
        shaded(cr, kWhite, 770, 826);
    }
    // The sign of the shift depends on the side, so both shoes point outwards: 272 becomes 266 and
    // 328 becomes 334.
    for (double x : {272.0, 328.0}) {
        ellipse(cr, x + (x < 300 ? -6 : 6), 836, 34, 19);
        paint(cr, vertical(818, 855, lighter(look.shoes, 0.3), darker(look.shoes, 0.2)), kInk, 5);
        ellipse(cr, x + (x < 300 ? -14 : 14), 829, 11, 5);
        paint(cr, solid({1, 1, 1, 0.5}));
    }
}

// Outlines a skirt with a waist 176 wide that spreads to twice the flare at the hem. It only
// builds the path, and the caller paints it.
void skirtPath(cairo_t* cr, double top, double hem, double flare) {
    cairo_move_to(cr, 300 - 88, top);
    cairo_line_to(cr, 300 + 88, top);
    cairo_curve_to(cr, 300 + 110, top + 40, 300 + flare, hem - 30, 300 + flare, hem);
    const int waves = 6;
    // Runs the hem from right to left in equal scallops. With a flare of 150 the ends go 450, 400,
    // 350 and so on to 150, where the left side takes over. The control points lie 16 below the
    // hem, so each scallop dips 12 below it, and a gradient or neighbouring shape has to allow for
    // that.
    for (int i = waves; i > 0; --i) {
        double x0 = 300 + flare - (2 * flare) * (waves - i) / waves;
        double x1 = 300 + flare - (2 * flare) * (waves - i + 1) / waves;
        cairo_curve_to(cr, x0 - 8, hem + 16, x1 + 8, hem + 16, x1, hem);
    }
    cairo_curve_to(cr, 300 - flare, hem - 30, 300 - 110, top + 40, 300 - 88, top);
    cairo_close_path(cr);
}

// Builds the path of the upper body: shoulders at y = 470, widest at 520 with x = 215 to 385, then
// tapering to 238 to 362. Only the lower edge varies. Callers put it at 610 or 615, below the
// skirt's top at 590, so the two overlap without a gap.
void torsoPath(cairo_t* cr, double bottom) {
    cairo_move_to(cr, 250, 470);
    cairo_curve_to(cr, 220, 472, 212, 495, 215, 520);
    cairo_line_to(cr, 238, bottom);
    cairo_line_to(cr, 362, bottom);
    cairo_line_to(cr, 385, 520);
    cairo_curve_to(cr, 388, 495, 380, 472, 350, 470);
    cairo_close_path(cr);
}

// Paints each arm as thick lines: bare arm, then sleeve, then hand. For the right side the line
// goes from (372, 492) to (408, 620).
void arms(cairo_t* cr, Rgb sleeve, bool longSleeves) {
    for (int side : {-1, 1}) {
        double sx = 300 + side * 72, hx = 300 + side * 108;
        cairo_move_to(cr, sx, 492);
        cairo_line_to(cr, hx, 620);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 50);
        setColor(cr, kInk);
        // The path is kept so that the narrower stroke runs along the same line. Widths of 50 and
        // 40 leave an ink border of 5 on each side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 40);
        setColor(cr, kSkin);
        cairo_stroke(cr);
        // The same fraction is used in x and y, which keeps the sleeve's end on the arm's line. On
        // the right a short sleeve ends near (388, 550) and a long one near (403, 601).
        double ex = sx + (hx - sx) * (longSleeves ? 0.85 : 0.45), ey = 492 + 128 * (longSleeves ? 0.85 : 0.45);
        cairo_move_to(cr, sx, 492);
        cairo_line_to(cr, ex, ey);
        // Four units wider than the bare arm, so the sleeve hides the arm's outline as well.
        cairo_set_line_width(cr, 54);
        setColor(cr, kInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 44);
        setColor(cr, sleeve);
        cairo_stroke(cr);
        // Painted last, so the hand lies over the end of the arm.
        circle(cr, hx, 628, 24);
        paint(cr, solid(kSkin), kInk, 4);
    }
}

// Buttons are 32 apart, starting at top: three from 530 lie at 530, 562 and 594. A count of zero
// paints nothing.
void buttonsColumn(cairo_t* cr, double x, double top, int count, Rgb color) {
    for (int i = 0; i < count; ++i) {
        circle(cr, x, top + i * 32, 7);
        paint(cr, radial(x - 2, top + i * 32 - 2, 8, lighter(color, 0.5), color), darker(color, 0.5), 2);
    }
}

// Two mirrored triangles that meet at (300, 486), painted over the torso and the lower end of the
// neck.
void collar(cairo_t* cr, Rgb color) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 300, 486);
        cairo_line_to(cr, 300 + side * 52, 470);
        cairo_line_to(cr, 300 + side * 40, 520);
        cairo_close_path(cr);
        paint(cr, solid(color), kInk, 4);
    }
}

void patch(cairo_t* cr, double x, double y, Rgb c) {
    roundedRect(cr, x, y, 34, 30, 5);
    paint(cr, solid(c), kInk, 3);
    cairo_set_line_width(cr, 2);
    setColor(cr, kInk);
    // Four short stitches, 8 apart, cross the upper edge from 3 above it to 4 below.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x + 4 + i * 8, y - 3);
        cairo_line_to(cr, x + 4 + i * 8, y + 4);
        cairo_stroke(cr);
    }
}

// Narrower at the hem, 215 to 385, than the skirts it is painted over, so their sides stay
// visible. The lower edge lies 6 below the given bottom.
void apronSkirt(cairo_t* cr, Rgb c, double top, double bottom) {
    cairo_move_to(cr, 232, top);
    cairo_line_to(cr, 368, top);
    cairo_line_to(cr, 385, bottom - 20);
    cairo_curve_to(cr, 385, bottom + 4, 360, bottom + 6, 340, bottom + 6);
    cairo_line_to(cr, 260, bottom + 6);
    cairo_curve_to(cr, 240, bottom + 6, 215, bottom + 4, 215, bottom - 20);
    cairo_close_path(cr);
    shaded(cr, c, top, bottom);
}

}  // namespace

// The neck and the optional legs are common to the garments, and the switch adds the rest. It has
// no default, so a garment without a case would get nothing beyond these parts.
void drawBody(cairo_t* cr, const Look& look, bool withLegs) {
    const Rgb main = look.main, accent = look.accent, under = look.under;
    // The gown reaches below y = 850 and would cover the legs, so they are left out for it even
    // when asked for.
    if (withLegs && look.garment != Garment::Gown) legs(cr, look);
    // Painted before the clothes, which cover its lower end from y = 470 on.
    roundedRect(cr, 280, 440, 40, 50, 10);
    shaded(cr, kSkin, 440, 490);

    switch (look.garment) {
        case Garment::Dress:
            skirtPath(cr, 590, 720, 150);
            shaded(cr, main, 590, 730);
            skirtPath(cr, 690, 722, 152);
            cairo_new_path(cr);
            // Centres run from 168 to 432, evenly about 300. The spacing of 33 is just under the
            // diameter of 34, so the circles form an unbroken trim along the hem.
            for (int i = 0; i < 9; ++i) circle(cr, 168 + i * 33, 722, 17);
            paint(cr, solid(kWhite), kInk, 3);
            torsoPath(cr, 610);
            shaded(cr, main, 470, 610);
            arms(cr, main, false);
            // The puffs come after the arms because they have to cover the tops of the sleeves.
            for (int side : {-1, 1}) {
                circle(cr, 300 + side * 80, 500, 34);
                shaded(cr, lighter(main, 0.15), 466, 534);
            }
            heart(cr, 300, 530, 24);
            paint(cr, radial(294, 522, 30, lighter(accent, 0.5), accent), kInk, 4);
            // The band from 592 to 614 hides the torso's lower edge at 610, where it overlaps the
            // skirt. Other garments use a band here for the same purpose.
            roundedRect(cr, 236, 592, 128, 22, 10);
            paint(cr, solid(accent), kInk, 4);
            break;
        case Garment::LabCoat:
            skirtPath(cr, 590, 700, 110);
            shaded(cr, darker(under, 0.3), 590, 700);
            torsoPath(cr, 610);
            shaded(cr, under, 470, 610);
            // Each front panel starts 14 from the middle at the top and is 22 to 30 away further
            // down, so the clothes beneath show through the opening.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 300 + side * 14, 480);
                cairo_line_to(cr, 300 + side * 80, 474);
                cairo_curve_to(cr, 300 + side * 98, 520, 300 + side * 120, 640, 300 + side * 135, 770);
                cairo_line_to(cr, 300 + side * 22, 770);
                cairo_line_to(cr, 300 + side * 30, 600);
                cairo_close_path(cr);
                shaded(cr, main, 474, 770);
                // Half of the width of 48 is subtracted after mirroring, which centres the pockets
                // 88 to either side.
                roundedRect(cr, 300 + side * 88 - 24, 660, 48, 40, 6);
                paint(cr, solid(darker(main, 0.06)), kInk, 3);
            }
            collar(cr, main);
            roundedRect(cr, 278, 486, 44, 14, 4);
            paint(cr, solid(accent), kInk, 3);
            arms(cr, main, true);
            break;
        case Garment::Apron:
        // The two aprons share everything except the collar colour chosen below.
        case Garment::SalonApron: {
            skirtPath(cr, 590, 715, 130);
            shaded(cr, under, 590, 720);
            torsoPath(cr, 610);
            shaded(cr, under, 470, 610);
            arms(cr, under, false);
            collar(cr, look.garment == Garment::SalonApron ? kWhite : lighter(under, 0.5));
            roundedRect(cr, 256, 515, 88, 100, 12);
            shaded(cr, main, 515, 615);
            apronSkirt(cr, main, 600, 730);
            roundedRect(cr, 268, 645, 64, 44, 8);
            paint(cr, solid(lighter(main, 0.2)), kInk, 3);
            heart(cr, 300, 667, 12);
            paint(cr, solid(accent));
            // The straps come after the bib, so that their lower ends lie on top of it.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 300 + side * 40, 518);
                cairo_line_to(cr, 300 + side * 60, 476);
                cairo_set_line_width(cr, 10);
                setColor(cr, darker(main, 0.2));
                cairo_stroke(cr);
            }
            break;
        }
        case Garment::Smock:
            // A single outline replaces both torso and skirt, widening from 180 at y = 540 to 230
            // at y = 705.
            cairo_move_to(cr, 250, 470);
            cairo_curve_to(cr, 215, 475, 205, 510, 210, 540);
            cairo_line_to(cr, 185, 705);
            cairo_curve_to(cr, 250, 725, 350, 725, 415, 705);
            cairo_line_to(cr, 390, 540);
            cairo_curve_to(cr, 395, 510, 385, 475, 350, 470);
            cairo_close_path(cr);
            shaded(cr, main, 470, 715);
            arms(cr, main, false);
            ellipse(cr, 300, 490, 64, 26);
            paint(cr, solid(kWhite), kInk, 4);
            star(cr, 340, 560, 26, 13);
            paint(cr, solid(accent), kInk, 3);
            roundedRect(cr, 326, 578, 28, 14, 3);
            paint(cr, solid(kWhite), kInk, 2);
            break;
        case Garment::Uniform:
            skirtPath(cr, 590, 705, 110);
            shaded(cr, darker(main, 0.15), 590, 705);
            torsoPath(cr, 615);
            shaded(cr, main, 470, 615);
            arms(cr, main, false);
            collar(cr, kWhite);
            // The tie follows the collar so that its knot covers the point where the two halves
            // meet.
            cairo_move_to(cr, 300, 488);
            cairo_line_to(cr, 288, 500);
            cairo_line_to(cr, 300, 580);
            cairo_line_to(cr, 312, 500);
            cairo_close_path(cr);
            paint(cr, solid(accent), kInk, 3);
            buttonsColumn(cr, 330, 530, 3, hex(0xffd34d));
            star(cr, 270, 540, 16, 7);
            paint(cr, solid(hex(0xffd34d)), kInk, 3);
            for (int side : {-1, 1}) {
                roundedRect(cr, 300 + side * 70 - 22, 470, 44, 16, 5);
                paint(cr, solid(darker(main, 0.3)), kInk, 3);
            }
            // Painted after the buttons, the belt covers the lower half of the third one, whose
            // centre is at y = 594.
            roundedRect(cr, 238, 594, 124, 18, 4);
            paint(cr, solid(hex(0x2b2b2b)), kInk, 3);
            break;
        case Garment::Nurse:
            skirtPath(cr, 590, 712, 125);
            shaded(cr, main, 590, 712);
            torsoPath(cr, 610);
            shaded(cr, main, 470, 610);
            arms(cr, main, false);
            collar(cr, kWhite);
            apronSkirt(cr, kWhite, 602, 700);
            // Both bars are centred on (300, 558). They are filled together without an outline, so
            // no line shows where they cross.
            cairo_rectangle(cr, 290, 530, 20, 56);
            cairo_rectangle(cr, 272, 548, 56, 20);
            paint(cr, solid(accent));
            roundedRect(cr, 236, 594, 128, 16, 6);
            paint(cr, solid(kWhite), kInk, 3);
            break;
        case Garment::ChefJacket:
            skirtPath(cr, 590, 705, 110);
            shaded(cr, under, 590, 705);
            torsoPath(cr, 615);
            shaded(cr, main, 470, 615);
            arms(cr, main, true);
            // Two columns, 22 to either side of the middle.
            buttonsColumn(cr, 278, 525, 3, hex(0x333333));
            buttonsColumn(cr, 322, 525, 3, hex(0x333333));
            cairo_move_to(cr, 262, 478);
            cairo_line_to(cr, 338, 478);
            cairo_line_to(cr, 300, 530);
            cairo_close_path(cr);
            paint(cr, solid(accent), kInk, 4);
            // Reaches beyond the skirt's hem at 705, unlike the shorter apron of the nurse.
            apronSkirt(cr, kWhite, 605, 745);
            break;
        case Garment::Jersey:
            cairo_move_to(cr, 224, 600);
            cairo_line_to(cr, 376, 600);
            cairo_line_to(cr, 380, 700);
            cairo_line_to(cr, 306, 700);
            // The notch up to y = 660 divides the single outline into two legs.
            cairo_line_to(cr, 300, 660);
            cairo_line_to(cr, 294, 700);
            cairo_line_to(cr, 220, 700);
            cairo_close_path(cr);
            shaded(cr, main, 600, 700);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 300 + side * 78, 604);
                cairo_line_to(cr, 300 + side * 80, 698);
                cairo_set_line_width(cr, 8);
                setColor(cr, accent);
                cairo_stroke(cr);
            }
            torsoPath(cr, 615);
            shaded(cr, main, 470, 615);
            arms(cr, main, false);
            cairo_move_to(cr, 300, 478);
            cairo_line_to(cr, 300, 615);
            cairo_set_line_width(cr, 6);
            setColor(cr, accent);
            cairo_stroke(cr);
            // The collar and the waistband come after the centre line, so they cover its upper end
            // and its lowest part.
            ellipse(cr, 300, 482, 44, 16);
            paint(cr, solid(accent), kInk, 4);
            roundedRect(cr, 234, 600, 132, 16, 5);
            paint(cr, solid(hex(0x333355)), kInk, 3);
            break;
        case Garment::Tee:
            cairo_move_to(cr, 222, 600);
            cairo_line_to(cr, 378, 600);
            cairo_line_to(cr, 384, 690);
            cairo_line_to(cr, 216, 690);
            cairo_close_path(cr);
            shaded(cr, under, 600, 690);
            torsoPath(cr, 615);
            shaded(cr, main, 470, 615);
            arms(cr, main, false);
            ellipse(cr, 300, 480, 36, 12);
            paint(cr, solid(darker(main, 0.2)), kInk, 3);
            // Only this garment reads the patches flag. The first patch lies on the torso and the
            // second on the lower piece.
            if (look.patches) {
                patch(cr, 320, 540, accent);
                patch(cr, 240, 640, lighter(accent, 0.3));
            }
            break;
        case Garment::Gown:
            cairo_move_to(cr, 232, 590);
            cairo_line_to(cr, 368, 590);
            cairo_curve_to(cr, 420, 660, 460, 760, 470, 850);
            cairo_curve_to(cr, 380, 872, 220, 872, 130, 850);
            cairo_curve_to(cr, 140, 760, 180, 660, 232, 590);
            cairo_close_path(cr);
            shaded(cr, main, 590, 870);
            for (int i = 0; i < 7; ++i) {
                // Sparkles zigzag across the skirt: even ones at y = 700, odd ones at 770, with x
                // from 190 to 412.
                sparkle(cr, 190 + i * 37, 700 + (i % 2) * 70, 12);
                paint(cr, solid({1, 1, 1, 0.8}));
            }
            cairo_move_to(cr, 140, 842);
            // Follows the curve of the hem 8 to 10 units higher, so the stripe stays inside the
            // gown.
            cairo_curve_to(cr, 220, 862, 380, 862, 460, 842);
            cairo_set_line_width(cr, 10);
            setColor(cr, accent);
            cairo_stroke(cr);
            torsoPath(cr, 610);
            shaded(cr, main, 470, 610);
            arms(cr, lighter(main, 0.2), false);
            star(cr, 300, 520, 22, 10);
            paint(cr, solid(accent), kInk, 3);
            roundedRect(cr, 236, 592, 128, 18, 8);
            paint(cr, solid(accent), kInk, 3);
            break;
    }
}

}  // namespace content::art
