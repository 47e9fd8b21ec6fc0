// Twelve monthly comics of four panels: a setting, the girl and her speech bubble, and the
// bubble's line in every language as a clear picture laid over the panel.
#include <cmath>
#include <string>

#include "art/ComicStories.h"
#include "art/Girl.h"
#include "art/Jobs.h"
#include "art/Looks.h"
#include "art/Paths.h"
#include "art/Scenery.h"
#include "art/Text.h"
#include "common/Catalog.h"

namespace content::art {

namespace {

// Size of a panel and also of the picture that carries its text. Both kinds of job use the same
// pair, so a text picture laid at the panel's origin lines up with the bubble. Many coordinates
// below are plain numbers chosen for 900 by 600 and don't follow if these change.
constexpr double W = 900, H = 600;
const Rgb kLine = hex(0x3a2a2a);

// Shared by the Room and Kitchen settings, which differ in wall colour. The stripes stop at y =
// 420, where the floor starts, and their x runs from 30 to 870 in steps of 60, giving 15 stripes.
void room(cairo_t* cr, Rgb wall) {
    cairo_rectangle(cr, 0, 0, W, H);
    paint(cr, vertical(0, H, lighter(wall, 0.3), wall));
    for (double x = 30; x < W; x += 60) {
        cairo_rectangle(cr, x, 0, 22, 420);
        setColor(cr, {1, 1, 1, 0.18});
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 420, W, 180);
    paint(cr, vertical(420, H, hex(0xd8a870), hex(0xb07a48)));
    window(cr, 560, 70, 220, 180, hex(0xffffff), false);
}

// Paints the backdrop from far to near, so the order of calls within a case decides what hides
// what. The backdrop covers the panel before anything else is drawn. The seed feeds the scattered
// details, and each panel brings its own, so two panels with the same setting need not share a
// layout.
void setting(cairo_t* cr, Setting s, unsigned seed) {
    switch (s) {
        case Setting::Room: room(cr, hex(0xffd8e4)); break;
        case Setting::Kitchen:
            room(cr, hex(0xfff0c8));
            // The tiles go on after room() so that they cover the wall stripes. Fifteen steps of
            // 60 fill the width of 900, and a tile width of 58 leaves a gap of 2 where the wall
            // shows as a joint.
            for (int i = 0; i < 15; ++i) {
                cairo_rectangle(cr, i * 60, 330, 58, 58);
                setColor(cr, i % 2 ? hex(0xffffff) : hex(0xd8ecff));
                cairo_fill(cr);
            }
            break;
        case Setting::Park:
        case Setting::Sakura:
            sky(cr, W, H, hex(0x7ac8ff), hex(0xe0f6ff));
            clouds(cr, W, 300, 3, seed);
            ground(cr, W, H, 440, hex(0x8ad870), hex(0x5ab85a));
            // Park and Sakura share sky, clouds and meadow and part here. The petals come after
            // the trees and the ground, so they seem to fall in front of both.
            if (s == Setting::Sakura) {
                tree(cr, 120, 460, 170, hex(0xffb8d0));
                tree(cr, 780, 470, 150, hex(0xffc8dc));
                Scatter p(seed);
                for (int i = 0; i < 30; ++i) {
                    ellipse(cr, p.next() * W, p.next() * H, 9, 6);
                    paint(cr, solid(hex(0xff9ac0, 0.9)));
                }
            } else {
                tree(cr, 800, 470, 140, hex(0x5ac05a));
            }
            break;
        case Setting::Shrine:
            sky(cr, W, H, hex(0xffe0b0), hex(0xfff6e0));
            ground(cr, W, H, 460, hex(0xe0d0b0), hex(0xc0a880));
            // Each post is centred on x, hence the x - 18 for a width of 36. The posts end at 480,
            // below the 460 passed to ground(), so they stand in the soil rather than on its edge.
            // The beams follow to cover the posts; the lower one, from 90 to 810, sticks out 12
            // beyond the posts on either side.
            for (double x : {120.0, 780.0}) {
                cairo_rectangle(cr, x - 18, 120, 36, 360);
                paint(cr, solid(hex(0xe2402a)), kLine, 4);
            }
            roundedRect(cr, 50, 90, 800, 40, 10);
            paint(cr, solid(hex(0xe2402a)), kLine, 4);
            cairo_rectangle(cr, 90, 160, 720, 24);
            paint(cr, solid(hex(0xe2402a)), kLine, 4);
            break;
        case Setting::Rain:
        case Setting::Rainbow: {
            const bool rain = s == Setting::Rain;
            sky(cr, W, H, rain ? hex(0x8a98b0) : hex(0x7ac8ff), rain ? hex(0xc8d0dc) : hex(0xe8f8ff));
            if (!rain)
                for (int i = 0; i < 6; ++i) {
                    // Clearing the path first keeps cairo_arc from joining a leftover current
                    // point to the arc with a line. With y pointing down, pi to 2 pi is the upper
                    // half of the circle. The radius shrinks by 22 per band, the same as the line
                    // width, so bands meet without gaps: the first covers 409 to 431, the second
                    // 387 to 409. The arcs end at y = 520 and the ground drawn afterwards hides
                    // their feet.
                    cairo_new_path(cr);
                    cairo_arc(cr, W / 2, 520, 420 - i * 22, M_PI, 2 * M_PI);
                    const Rgb b[] = {hex(0xff6f6f), hex(0xffa64a), hex(0xffe04a),
                                     hex(0x6ad86a), hex(0x5ab4f5), hex(0xb48cff)};
                    cairo_set_line_width(cr, 22);
                    setColor(cr, withAlpha(b[i], 0.55));
                    cairo_stroke(cr);
                }
            ground(cr, W, H, 460, rain ? hex(0x7a9a7a) : hex(0x8ad870), rain ? hex(0x5a7a5a) : hex(0x5ab85a));
            if (rain) {
                // Rain falls after the ground is painted, so drops cross the whole panel. Each
                // streak runs 30 down and 8 to the left, which gives all of them the same slant.
                Scatter r(seed);
                for (int i = 0; i < 70; ++i) {
                    double x = r.next() * W, y = r.next() * H;
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x - 8, y + 30);
                    cairo_set_line_width(cr, 3);
                    setColor(cr, hex(0xffffff, 0.7));
                    cairo_stroke(cr);
                }
            }
            break;
        }
        case Setting::Night:
        case Setting::Fireworks:
            sky(cr, W, H, hex(0x141a4a), hex(0x4a3a8a));
            starfield(cr, W, 380, 25, seed);
            if (s == Setting::Night) {
                circle(cr, 730, 120, 70);
                paint(cr, radial(710, 100, 80, hex(0xfffbe0), hex(0xffe07a)));
            } else {
                Scatter f(seed);
                // Bursts sit at x = 180, 450 and 720, the middle one 60 lower. Sixteen spokes at
                // steps of pi/8 make a full turn, each from radius 20 to 80 so the centre stays
                // open. The spokes gather in one path, and a single stroke after the inner loop
                // draws them with the width, cap and colour set just before it.
                for (int k = 0; k < 3; ++k) {
                    double cx = 180 + k * 270, cy = 120 + (k % 2) * 60;
                    const Rgb c[] = {hex(0xff6f91), hex(0xffd34d), hex(0x8ad8ff)};
                    for (int i = 0; i < 16; ++i) {
                        double a = i * M_PI / 8;
                        cairo_move_to(cr, cx + std::cos(a) * 20, cy + std::sin(a) * 20);
                        cairo_line_to(cr, cx + std::cos(a) * 80, cy + std::sin(a) * 80);
                    }
                    cairo_set_line_width(cr, 6);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    setColor(cr, c[k]);
                    cairo_stroke(cr);
                }
            }
            ground(cr, W, H, 480, hex(0x2a3a5a), hex(0x1a2440));
            break;
        case Setting::Beach:
            sky(cr, W, H, hex(0x4ab4ff), hex(0xc8f0ff));
            // The sea fills 300 to 440, and the sand takes over at that same 440; changing one
            // edge means changing the other.
            cairo_rectangle(cr, 0, 300, W, 140);
            paint(cr, vertical(300, 440, hex(0x3aa0e0), hex(0x8ad8f0)));
            ground(cr, W, H, 440, hex(0xffe8b0), hex(0xf0c880));
            circle(cr, 780, 90, 55);
            paint(cr, radial(780, 90, 60, hex(0xffffe0), hex(0xffd34d)));
            break;
        case Setting::Autumn: {
            sky(cr, W, H, hex(0xffc890), hex(0xfff0d8));
            ground(cr, W, H, 450, hex(0xd8a060), hex(0xb07a40));
            tree(cr, 130, 470, 160, hex(0xf07a3a));
            tree(cr, 790, 470, 150, hex(0xe2402a));
            Scatter l(seed);
            for (int i = 0; i < 24; ++i) {
                star(cr, l.next() * W, l.next() * H, 14, 7, 5, l.next());
                paint(cr, solid(i % 2 ? hex(0xf07a3a) : hex(0xffc028)));
            }
            break;
        }
        case Setting::Snow: {
            sky(cr, W, H, hex(0x8ab0e0), hex(0xe8f0ff));
            ground(cr, W, H, 450, hex(0xffffff), hex(0xdce8f8));
            Scatter f(seed);
            // Flakes vary in radius through range(3, 9) and are painted after the ground, so they
            // also show against the snow-covered land.
            for (int i = 0; i < 60; ++i) {
                circle(cr, f.next() * W, f.next() * H, f.range(3, 9));
                paint(cr, solid({1, 1, 1, 0.95}));
            }
            break;
        }
        case Setting::Stage:
            cairo_rectangle(cr, 0, 0, W, H);
            paint(cr, vertical(0, H, hex(0x3a1a5a), hex(0x8a3a7a)));
            // Each beam is 60 wide at the top and spreads as it falls: the first reaches the
            // bottom between 20 and 260, the last between 620 and 740. The different steps (230 at
            // the top, 200 and 160 below) turn the beams towards the middle. Their light fades to
            // nothing at H, and the stage floor painted next covers them from 470 down.
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, 100 + i * 230, 0);
                cairo_line_to(cr, 160 + i * 230, 0);
                cairo_line_to(cr, 260 + i * 160, H);
                cairo_line_to(cr, 20 + i * 200, H);
                cairo_close_path(cr);
                paint(cr, vertical(0, H, hex(0xfff4c0, 0.35), hex(0xfff4c0, 0.0)));
            }
            cairo_rectangle(cr, 0, 470, W, 130);
            paint(cr, vertical(470, H, hex(0xc87a4a), hex(0x7a3a2a)));
            break;
    }
}

// Draws the object around the anchor x, y, which drawPanel puts below the bubble. Offsets are
// relative to that point, so a drawing works on either side of the panel. The scatter is made
// before the switch because several cases draw from it; the fixed drawings ignore it.
void extra(cairo_t* cr, Extra e, double x, double y, unsigned seed) {
    Scatter s(seed);
    switch (e) {
        case Extra::None: break;
        case Extra::Coins:
            for (int i = 0; i < 6; ++i) drawProp(cr, Prop::Coin, x + s.range(-140, 140), y + s.range(-60, 80), 70);
            break;
        case Extra::Hearts:
            for (int i = 0; i < 6; ++i) {
                heart(cr, x + s.range(-150, 150), y + s.range(-70, 90), s.range(18, 34));
                paint(cr, solid(hex(0xff6f91)), hex(0xffffff), 3);
            }
            break;
        case Extra::Notes:
            // Head, stem and flag are added to one path before paint, so a note is filled as a
            // single shape in one colour.
            for (int i = 0; i < 5; ++i) {
                double nx = x + s.range(-150, 150), ny = y + s.range(-70, 90);
                ellipse(cr, nx - 10, ny + 20, 15, 11);
                cairo_rectangle(cr, nx + 1, ny - 30, 8, 50);
                cairo_rectangle(cr, nx + 1, ny - 30, 26, 9);
                paint(cr, solid(i % 2 ? hex(0xff6fa8) : hex(0x3aa0ff)));
            }
            break;
        case Extra::Omikuji:
            roundedRect(cr, x - 50, y - 90, 100, 200, 8);
            paint(cr, solid(hex(0xffffff)), kLine, 4);
            {
                // The braces give t its own scope, since C++ forbids a switch to jump past an
                // initialised variable into a later case. The slip runs from y - 90 to y + 110, so
                // its middle, and the text's anchor, is y + 10.
                TextStyle t;
                t.size = 60;
                t.color = hex(0xe2402a);
                drawText(cr, "大\n吉", x, y + 10, t);
            }
            break;
        case Extra::Chocolate:
            heart(cr, x, y, 70);
            paint(cr, radial(x - 15, y - 20, 90, hex(0xa86a4a), hex(0x5a3020)), kLine, 5);
            break;
        case Extra::HinaDolls:
            // The factor side mirrors one doll into two, 60 left and 60 right of the anchor. The
            // head comes after the robe to cover its pointed top, and the stand comes last, along
            // the robes' lower edge at y + 100.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, x + side * 60 - 45, y + 100);
                cairo_line_to(cr, x + side * 60, y - 10);
                cairo_line_to(cr, x + side * 60 + 45, y + 100);
                cairo_close_path(cr);
                paint(cr, solid(side < 0 ? hex(0x3a4a9a) : hex(0xe2405a)), kLine, 4);
                circle(cr, x + side * 60, y - 20, 26);
                paint(cr, solid(hex(0xfff4ee)), kLine, 4);
            }
            cairo_rectangle(cr, x - 140, y + 100, 280, 30);
            paint(cr, solid(hex(0xe2402a)), kLine, 4);
            break;
        case Extra::Koinobori:
            // Three streamers hang 60 apart. Each outline runs along the top from mouth to tail,
            // cuts in to x + 90 for the notch of the tail fin, and returns along the mirrored
            // lower edge.
            for (int i = 0; i < 3; ++i) {
                double fy = y - 60 + i * 60;
                const Rgb c[] = {hex(0x3a4a9a), hex(0xe2405a), hex(0xff9a4a)};
                cairo_move_to(cr, x - 120, fy - 22);
                cairo_curve_to(cr, x, fy - 30, x + 60, fy - 20, x + 120, fy - 30);
                cairo_line_to(cr, x + 90, fy);
                cairo_line_to(cr, x + 120, fy + 30);
                cairo_curve_to(cr, x + 60, fy + 20, x, fy + 30, x - 120, fy + 22);
                cairo_close_path(cr);
                paint(cr, solid(c[i]), kLine, 3);
                circle(cr, x - 95, fy, 10);
                paint(cr, solid(hex(0xffffff)), kLine, 3);
            }
            break;
        case Extra::Tanzaku:
            cairo_move_to(cr, x - 150, y + 130);
            cairo_line_to(cr, x + 140, y - 120);
            cairo_set_line_width(cr, 8);
            setColor(cr, hex(0x5ac05a));
            cairo_stroke(cr);
            // Strips climb along the branch: each step goes 55 right and 45 up, close to the
            // branch's own slope of 250 up over 290 across, so their top ends stay near it.
            for (int i = 0; i < 5; ++i) {
                double tx = x - 110 + i * 55, ty = y + 80 - i * 45;
                const Rgb c[] = {hex(0xff6f91), hex(0xffd34d), hex(0x8ad8ff), hex(0xb48cff), hex(0x8ae08a)};
                cairo_rectangle(cr, tx, ty, 24, 70);
                paint(cr, solid(c[i]), kLine, 2);
            }
            break;
        case Extra::Watermelon:
            circle(cr, x, y + 40, 70);
            paint(cr, radial(x - 20, y + 20, 90, hex(0x8ae06a), hex(0x2a8a3a)), kLine, 5);
            // The five stripes bend outwards from the middle: i = 0 is a straight line, while i =
            // 2 starts and ends at x + 48 and is pulled towards x + 68. They form one path and are
            // stroked together.
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, x + i * 24, y - 25);
                cairo_curve_to(cr, x + i * 34, y + 20, x + i * 34, y + 60, x + i * 24, y + 105);
            }
            cairo_set_line_width(cr, 6);
            setColor(cr, hex(0x1a5a2a));
            cairo_stroke(cr);
            break;
        case Extra::Dango:
            // Builds a pyramid of 3, 2 and 1 balls. Row 0 starts at x - 60, row 1 at x - 30 and
            // row 2 at x, so each row sits over the gaps below. Rows rise by 50 while a ball is 60
            // high, so upper balls slightly overlap the lower ones.
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 3 - row; ++i) {
                    circle(cr, x - (2 - row) * 30 + i * 60, y + 80 - row * 50, 30);
                    paint(cr, radial(x - 40 + i * 60, y + 60 - row * 50, 40, hex(0xffffff), hex(0xf0ece0)), kLine, 3);
                }
            cairo_move_to(cr, x - 120, y + 115);
            cairo_line_to(cr, x + 120, y + 115);
            cairo_line_to(cr, x + 90, y + 140);
            cairo_line_to(cr, x - 90, y + 140);
            cairo_close_path(cr);
            paint(cr, solid(hex(0xc08a4a)), kLine, 3);
            break;
        case Extra::Pumpkin:
            // The three overlapping ellipses are painted together, so one gradient runs over the
            // whole pumpkin instead of starting again in each part.
            for (int i = -1; i <= 1; ++i) ellipse(cr, x + i * 40, y + 40, 55, 65);
            paint(cr, radial(x - 20, y + 20, 110, hex(0xffb050), hex(0xe06a10)), kLine, 5);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, x + side * 45, y + 10);
                cairo_line_to(cr, x + side * 25, y + 40);
                cairo_line_to(cr, x + side * 65, y + 40);
                cairo_close_path(cr);
            }
            paint(cr, solid(hex(0x3a1a0a)));
            roundedRect(cr, x - 10, y - 40, 20, 30, 5);
            paint(cr, solid(hex(0x5a8a3a)), kLine, 3);
            break;
        case Extra::SweetPotato:
            // The tilt of -0.3 radians, which lifts the right end, must apply to the potato alone.
            // The restore ends it before the steam is drawn; without that the wisps would lean and
            // start from the wrong place.
            cairo_save(cr);
            cairo_translate(cr, x, y + 40);
            cairo_rotate(cr, -0.3);
            ellipse(cr, 0, 0, 110, 44);
            paint(cr, vertical(-44, 44, hex(0xc84a7a), hex(0x8a2a5a)), kLine, 5);
            ellipse(cr, 40, -6, 50, 30);
            paint(cr, solid(hex(0xffd34d)));
            cairo_restore(cr);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, x - 40 + i * 40, y - 30);
                cairo_curve_to(cr, x - 60 + i * 40, y - 70, x - 20 + i * 40, y - 90, x - 40 + i * 40, y - 130);
                cairo_set_line_width(cr, 5);
                setColor(cr, hex(0xffffff, 0.7));
                cairo_stroke(cr);
            }
            break;
        case Extra::XmasTree:
            // Tiers are stacked from the bottom up, each 70 higher and 25 narrower per side. The
            // second tier's base at y + 50 lies below the first tier's tip at y - 20, so it hides
            // that tip. The last tip is at y - 160, just under the star.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, x - 120 + i * 25, y + 120 - i * 70);
                cairo_line_to(cr, x, y - 20 - i * 70);
                cairo_line_to(cr, x + 120 - i * 25, y + 120 - i * 70);
                cairo_close_path(cr);
                paint(cr, solid(hex(0x2a9a4a)), kLine, 4);
            }
            star(cr, x, y - 170, 30, 13);
            paint(cr, solid(hex(0xffd34d)), kLine, 3);
            for (int i = 0; i < 7; ++i) {
                circle(cr, x + s.range(-80, 80), y + s.range(-100, 100), 10);
                paint(cr, solid(i % 2 ? hex(0xe2405a) : hex(0x3aa0ff)), kLine, 2);
            }
            break;
        case Extra::Wind:
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, x - 160, y - 60 + i * 40);
                cairo_curve_to(cr, x - 60, y - 90 + i * 40, x + 40, y - 30 + i * 40, x + 160, y - 60 + i * 40);
                cairo_set_line_width(cr, 6);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                setColor(cr, hex(0xffffff, 0.85));
                cairo_stroke(cr);
            }
            break;
    }
}

// The bubble's centre, in the half of the panel the girl leaves free.
constexpr double kBubbleY = 160, kBubbleW = 390, kBubbleH = 220;
// The values mirror each other about the panel's middle: 240 from the left or 240 from the right.
// The bubble, its text and the extra all take x from here, which keeps them in one column; the
// text is drawn in another picture and would drift off if it used its own number.
double bubbleX(const ComicPanel& panel) { return panel.girlOnLeft ? 660 : 240; }

// The tail goes first so that the ellipse hides its base, leaving just the tip outside. The test
// on tailX turns the tail towards the girl: with cx = 660 and tailX = 430 the base lies at 600 and
// 650, left of the centre, and the tip at 430. With the bubble on the left the same offsets are
// added instead.
void bubble(cairo_t* cr, double cx, double cy, double tailX) {
    const double w = kBubbleW, h = kBubbleH;
    cairo_move_to(cr, tailX, cy + 150);
    cairo_line_to(cr, cx + (tailX < cx ? -60 : 60), cy + 60);
    cairo_line_to(cr, cx + (tailX < cx ? -10 : 10), cy + 90);
    cairo_close_path(cr);
    paint(cr, solid(hex(0xffffff)), kLine, 5);
    ellipse(cr, cx, cy, w / 2, h / 2);
    paint(cr, solid(hex(0xffffff)), kLine, 5);
    ellipse(cr, cx, cy, w / 2 - 3, h / 2 - 3);
    paint(cr, solid(hex(0xffffff)));
}

// The line alone on a clear picture of the panel's size, placed inside the bubble.
void drawLine(cairo_t* cr, const ComicPanel& panel, std::string_view line, Lang lang) {
    // The language is set before fitText so that fitting and drawing work from the same style. The
    // limits are smaller than the bubble, 310 by 170 against 390 by 220, because an ellipse has
    // less room near its corners than its bounding box.
    TextStyle t;
    t.lang = lang;
    t.size = 46;
    t.color = hex(0x2a1a2a);
    t.maxWidth = kBubbleW - 90;
    const std::string text(line);
    t = fitText(cr, text, t, kBubbleW - 80, kBubbleH - 50);
    drawText(cr, text, bubbleX(panel), kBubbleY, t);
}

// Layers run backdrop, extra, girl, bubble, so she may cover part of the extra but never the
// bubble. The save and restore pair holds the clip and any line cap or width the helpers leave
// behind, and the frame is drawn outside it.
void drawPanel(cairo_t* cr, const ComicPanel& panel, unsigned seed) {
    roundedRect(cr, 8, 8, W - 16, H - 16, 18);
    cairo_save(cr);
    cairo_clip(cr);
    setting(cr, panel.setting, seed);
    // On the right she starts at 900 - 10 - 510 = 380, which keeps the left side's margin of 10
    // for a width of 510.
    const double girlX = panel.girlOnLeft ? 10 : W - 10 - 510;
    extra(cr, panel.extra, bubbleX(panel), 400, seed);
    // The prop is swapped on a local Look, so the override lasts for this panel. Prop::None means
    // keep the outfit's prop; a panel can't use it to empty her hands.
    Look look = outfitLook(panel.outfit);
    if (panel.held != Prop::None) look.prop = panel.held;
    drawGirlBust(cr, look, panel.face, girlX, 80, 0.85);
    bubble(cr, bubbleX(panel), kBubbleY, panel.girlOnLeft ? 430 : 470);
    cairo_restore(cr);
    // The clip consumed the first rounded path, so it is built again. The frame is 10 wide around
    // an edge inset by 8 and so reaches 5 beyond it; under the clip that outer half would be cut
    // away.
    roundedRect(cr, 8, 8, W - 16, H - 16, 18);
    cairo_set_line_width(cr, 10);
    setColor(cr, kLine);
    cairo_stroke(cr);
}

}  // namespace

// Queues the panels without words, then the words for each language, so the artwork is drawn once
// and shared by all languages. The lambdas capture the loop counters by value because jobs are
// stored and may run after the loops end. Panels count from 1 in paths and from 0 in the tables,
// hence k - 1. The seed m * 4 + k differs for each panel, from 1 for January's first to 48 for
// December's last.
void addComicJobs(Jobs& jobs) {
    for (int m = 0; m < 12; ++m)
        for (int k = 1; k <= paths::kComicPanels; ++k)
            jobs.push_back({paths::comic(m, k), int(W), int(H),
                            [m, k](cairo_t* cr) { drawPanel(cr, comicStory(m)[k - 1], unsigned(m * 4 + k)); }});
    // The index l picks the folder, the text within the line and the Lang value, so those three
    // orders have to agree. A line holds four texts, so a further language folder needs a further
    // text first.
    for (int l = 0; l < int(kLanguageFolders.size()); ++l)
        for (int m = 0; m < 12; ++m)
            for (int k = 1; k <= paths::kComicPanels; ++k)
                jobs.push_back({paths::comicLine(kLanguageFolders[l], m, k), int(W), int(H), [m, k, l](cairo_t* cr) {
                                    drawLine(cr, comicStory(m)[k - 1], comicLine(m, k - 1)[l], Lang(l));
                                }});
}

}  // namespace content::art
