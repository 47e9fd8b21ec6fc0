/*
 * Paints the backdrop scenes for the houses and registers one render job for each. drawHomeScene
 * turns a house number into a family of scenes and a level within it; the family painter then
 * works from sky to ground to building to foreground, since each layer hides what lies behind it.
 * Small helpers supply repeated pieces such as towers, columns and fences. Scattered details come
 * from a locally seeded Scatter, so no random state is shared between scenes.
 */
#include "art/Homes.h"

#include <cmath>

#include "art/Jobs.h"
#include "art/Paths.h"
#include "art/Scenery.h"
#include "common/Catalog.h"

namespace content::art {

namespace {

// kGround is the horizon line that the helpers and scenes share. Many positions, such as the
// centre at 540, are plain literals, so changing the scene size would not move them.
constexpr double W = kSceneWidth, H = kSceneHeight, kGround = 1250;
const Rgb kLine = hex(0x4a3a3a);
const Rgb kCardboard = hex(0xd9a766);

void bridge(cairo_t* cr) {
    cairo_rectangle(cr, 0, 330, W, 110);
    paint(cr, vertical(330, 440, hex(0x9a9aa6), hex(0x70707c)), kLine, 4);
    for (double x : {120.0, 860.0}) {
        // The pillars run to y = 1270, 20 units below the horizon, so the ground painted
        // afterwards meets them without a gap.
        cairo_rectangle(cr, x, 440, 100, kGround - 420);
        paint(cr, vertical(440, kGround, hex(0x8a8a96), hex(0x6a6a76)), kLine, 4);
    }
    cairo_rectangle(cr, 0, 300, W, 30);
    paint(cr, solid(hex(0xb0b0bc)), kLine, 4);
}

// Takes the same x, y and w as the box it opens. Both flaps hinge on the box's top edge and meet
// in the middle: for x = 380 and w = 320 the hinges are at 380, 540 and 700.
void flaps(cairo_t* cr, double x, double y, double w) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 60, y - 90);
    cairo_line_to(cr, x + w * 0.45, y - 110);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_close_path(cr);
    paint(cr, solid(lighter(kCardboard, 0.1)), kLine, 4);
    cairo_move_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x + w * 0.6, y - 120);
    cairo_line_to(cr, x + w + 70, y - 80);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    paint(cr, solid(darker(kCardboard, 0.05)), kLine, 4);
}

// Two upward arrows 40 apart, with (x, y) at the tip of the first. Stroking clears the path but
// keeps the width and colour, so those are set once.
void arrowPrint(cairo_t* cr, double x, double y) {
    cairo_set_line_width(cr, 6);
    setColor(cr, withAlpha(hex(0x6a4a2a), 0.7));
    for (double dx : {0.0, 40.0}) {
        cairo_move_to(cr, x + dx, y + 50);
        cairo_line_to(cr, x + dx, y);
        cairo_move_to(cr, x + dx - 14, y + 16);
        cairo_line_to(cr, x + dx, y);
        cairo_line_to(cr, x + dx + 14, y + 16);
        cairo_stroke(cr);
    }
}

void cutWindow(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 10);
    paint(cr, vertical(y, y + h, hex(0x4a3420), hex(0x2a1a10)), kLine, 4);
    // The bar stops 4 units short of each edge to leave the window's outline unbroken.
    cairo_move_to(cr, x + w / 2, y + 4);
    cairo_line_to(cr, x + w / 2, y + h - 4);
    cairo_set_line_width(cr, 6);
    setColor(cr, kCardboard);
    cairo_stroke(cr);
}

// Pickets are 40 wide at a spacing of 60 and go into one path, so a single paint covers the row.
// The rail is added afterwards to run in front of them.
void fence(cairo_t* cr, double y, Rgb c) {
    for (double x = 10; x < W; x += 60) {
        cairo_move_to(cr, x, y + 120);
        cairo_line_to(cr, x, y + 14);
        cairo_line_to(cr, x + 20, y);
        cairo_line_to(cr, x + 40, y + 14);
        cairo_line_to(cr, x + 40, y + 120);
        cairo_close_path(cr);
    }
    paint(cr, vertical(y, y + 120, lighter(c, 0.2), darker(c, 0.1)), kLine, 3);
    cairo_rectangle(cr, 0, y + 50, W, 18);
    paint(cr, solid(darker(c, 0.1)), kLine, 3);
}

// baseY is the foot and h the wall height only; the roof adds 1.3 w and the flagpole 70 more. With
// baseY = 1200, w = 150 and h = 560 the wall tops out at 640, the roof at 445 and the pole at 375.
void tower(cairo_t* cr, double cx, double baseY, double w, double h, Rgb wall, Rgb roof) {
    cairo_rectangle(cr, cx - w / 2, baseY - h, w, h);
    paint(cr, vertical(baseY - h, baseY, lighter(wall, 0.1), darker(wall, 0.1)), kLine, 5);
    // The eaves start 4 units below the wall's top and overhang it on both sides, so no seam shows
    // between wall and roof.
    cairo_move_to(cr, cx - w * 0.65, baseY - h + 4);
    cairo_line_to(cr, cx, baseY - h - w * 1.3);
    cairo_line_to(cr, cx + w * 0.65, baseY - h + 4);
    cairo_close_path(cr);
    paint(cr, vertical(baseY - h - w * 1.3, baseY - h, lighter(roof, 0.25), darker(roof, 0.15)), kLine, 5);
    window(cr, cx - w * 0.22, baseY - h * 0.8, w * 0.44, h * 0.3, hex(0xffffff), false);
    cairo_move_to(cr, cx, baseY - h - w * 1.3);
    cairo_line_to(cr, cx, baseY - h - w * 1.3 - 70);
    cairo_set_line_width(cr, 5);
    setColor(cr, kLine);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, baseY - h - w * 1.3 - 70);
    cairo_line_to(cr, cx + 50, baseY - h - w * 1.3 - 55);
    cairo_line_to(cr, cx, baseY - h - w * 1.3 - 40);
    cairo_close_path(cr);
    paint(cr, solid(hex(0xff5f7a)), kLine, 3);
}

// Spaces n column centres evenly from x0 to x1 inclusive, so n must be at least 2 because of the
// division by n - 1. For 440 to 640 with n = 4 they stand at 440, about 507, about 573 and 640.
// The lintel sits on top and overhangs the outer centres by 40.
void columns(cairo_t* cr, double x0, double x1, double top, double bottom, int n) {
    for (int i = 0; i < n; ++i) {
        double x = x0 + (x1 - x0) * i / (n - 1) - 16;
        cairo_rectangle(cr, x, top, 32, bottom - top);
        paint(cr, vertical(top, bottom, hex(0xffffff), hex(0xd8d8e4)), kLine, 4);
    }
    cairo_rectangle(cr, x0 - 40, top - 30, x1 - x0 + 80, 30);
    paint(cr, solid(hex(0xf4f4fa)), kLine, 4);
}

// y is the centre of the basin. Stone, water and pillar are stacked in that order, and the two
// jets come last so that they fall in front, landing 130 from the centre, within the water's half
// width of 180.
void fountain(cairo_t* cr, double cx, double y, Rgb stone) {
    ellipse(cr, cx, y, 210, 50);
    paint(cr, vertical(y - 50, y + 50, lighter(stone, 0.2), darker(stone, 0.2)), kLine, 5);
    ellipse(cr, cx, y - 6, 180, 34);
    paint(cr, vertical(y - 40, y + 30, hex(0xbfeaff), hex(0x5ab4f0)));
    roundedRect(cr, cx - 20, y - 150, 40, 140, 10);
    paint(cr, solid(stone), kLine, 4);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, y - 160);
        cairo_curve_to(cr, cx + side * 60, y - 240, cx + side * 120, y - 150, cx + side * 130, y - 40);
        cairo_set_line_width(cr, 12);
        setColor(cr, hex(0xbfeaff, 0.85));
        cairo_stroke(cr);
    }
}

// A trapezoid that suggests depth: it is topWidth wide at the horizon and 4.4 times that at the
// bottom edge, so 120 becomes 528. It must follow the ground and precede whatever stands on it.
void path(cairo_t* cr, double topWidth, Rgb c) {
    cairo_move_to(cr, W / 2 - topWidth / 2, kGround);
    cairo_line_to(cr, W / 2 + topWidth / 2, kGround);
    cairo_line_to(cr, W / 2 + topWidth * 2.2, H);
    cairo_line_to(cr, W / 2 - topWidth * 2.2, H);
    cairo_close_path(cr);
    paint(cr, vertical(kGround, H, lighter(c, 0.2), c));
}

// level runs from 0 to 2, and the shelter grows from one open box to a two-box house. The sky is
// greyer below level 2.
void cardboard(cairo_t* cr, int level) {
    sky(cr, W, kGround, level < 2 ? hex(0x9fb0c4) : hex(0x8cc4f0), hex(0xe4e8ee));
    clouds(cr, W, 600, 4, 11 + level, 0.7);
    bridge(cr);
    ground(cr, W, H, kGround, hex(0xc4a47e), hex(0x8a6e52));
    // Seeding with the level gives each stage its own arrangement of specks.
    Scatter s(3 + level);
    for (int i = 0; i < 40; ++i) {
        ellipse(cr, s.next() * W, kGround + 60 + s.next() * (H - kGround), s.range(6, 14), s.range(3, 7));
        paint(cr, solid(hex(0x7a5e44, 0.5)));
    }
    if (level == 0) {
        box3d(cr, 380, 960, 320, 280, 90, kCardboard);
        flaps(cr, 380, 960, 320);
        cutWindow(cr, 470, 1040, 140, 120);
        arrowPrint(cr, 620, 1150);
        ellipse(cr, 540, 1270, 170, 30);
        paint(cr, solid(hex(0x7a9ac8)), kLine, 4);
    } else if (level == 1) {
        box3d(cr, 300, 900, 460, 340, 100, kCardboard);
        // The small box ends at 760 + 140 = 900, exactly where the larger one's front begins, so
        // it rests on top.
        box3d(cr, 330, 760, 180, 140, 60, lighter(kCardboard, 0.08));
        cutWindow(cr, 360, 980, 130, 110);
        roundedRect(cr, 560, 1040, 130, 200, 14);
        paint(cr, vertical(1040, 1240, darker(kCardboard, 0.15), darker(kCardboard, 0.3)), kLine, 4);
        arrowPrint(cr, 700, 930);
        roundedRect(cr, 800, 1180, 50, 70, 8);
        paint(cr, vertical(1180, 1250, hex(0xd0d4dc), hex(0x8a8e96)), kLine, 4);
        circle(cr, 825, 1170, 16);
        paint(cr, radial(825, 1170, 40, hex(0xfff4b0), hex(0xffc860, 0.0)));
    } else {
        // The fronts share the edge at x = 540 and both end at y = 1240. The door painted later
        // straddles that edge, which ties the two boxes into one house.
        box3d(cr, 220, 880, 320, 360, 80, kCardboard);
        box3d(cr, 540, 920, 320, 320, 80, darker(kCardboard, 0.04));
        cairo_move_to(cr, 170, 900);
        cairo_line_to(cr, 560, 650);
        cairo_line_to(cr, 950, 900);
        cairo_close_path(cr);
        paint(cr, vertical(650, 900, hex(0x5aa8f0), hex(0x2a6ac8)), kLine, 5);
        cutWindow(cr, 270, 980, 130, 110);
        cutWindow(cr, 700, 980, 120, 100);
        roundedRect(cr, 440, 1060, 120, 180, 14);
        paint(cr, vertical(1060, 1240, darker(kCardboard, 0.15), darker(kCardboard, 0.3)), kLine, 4);
        box3d(cr, 760, 640, 70, 130, 30, kCardboard);
        cairo_move_to(cr, 60, 760);
        cairo_curve_to(cr, 300, 820, 500, 820, 160, 760);
        cairo_set_line_width(cr, 3);
        setColor(cr, kLine);
        cairo_stroke(cr);
        roundedRect(cr, 870, 1170, 80, 80, 10);
        paint(cr, solid(hex(0xc8643a)), kLine, 4);
        // The plant is painted over the pot's upper rim, so it seems to grow out of it.
        bush(cr, 910, 1150, 50, hex(0x6cc36c));
        flowerSpot(cr, 895, 1120, 20, hex(0xff8fb8));
        flowerSpot(cr, 930, 1130, 18, hex(0xffd34d));
    }
}

// Uses the same garden for all three levels and varies the house, with more planting from level 1
// and a fence and fruit at level 2. The fence goes in before the house, so the building stands in
// front of it.
void retro(cairo_t* cr, int level) {
    sky(cr, W, kGround, hex(0x5ab4f5), hex(0xd8f2ff));
    clouds(cr, W, 700, 5, 21 + level);
    ground(cr, W, H, kGround, hex(0x8ad870), hex(0x4aa84a));
    path(cr, 120, hex(0xd8c8a8));
    if (level == 2) fence(cr, 1130, hex(0xc8925a));
    HouseShape shape{level == 0 ? 290.0 : 230.0,
                     level == 0 ? 900.0 : 760.0,
                     level == 0 ? 500.0 : 620.0,
                     level == 0 ? 350.0 : 490.0,
                     level == 1 ? hex(0xf0dcb0) : hex(0xc8925a),
                     level == 1 ? hex(0xa0523a) : hex(0x5a6a80),
                     hex(0x7a4a2a),
                     210,
                     level == 0 ? 1 : 2,
                     level == 2 ? 3 : 3};
    // Level 2 starts from the level 1 size and is then widened to 800. The new x keeps it centred,
    // since 140 + 400 = 540.
    if (level == 2) {
        shape.x = 140;
        shape.w = 800;
        shape.windowsPerFloor = 4;
        shape.roof = hex(0x3a6a6a);
    }
    houseFront(cr, shape);
    // Faint horizontal board lines every 30 units over the finished front. Level 1 leaves on the
    // first pass and so keeps a plain wall.
    for (double y = shape.y + 30; y < shape.y + shape.h; y += 30) {
        if (level == 1) break;
        cairo_move_to(cr, shape.x + 4, y);
        cairo_line_to(cr, shape.x + shape.w - 4, y);
        cairo_set_line_width(cr, 2);
        setColor(cr, withAlpha(kLine, 0.25));
        cairo_stroke(cr);
    }
    tree(cr, 120, 1260, 150, hex(0x5ac05a));
    if (level >= 1) tree(cr, 970, 1280, 170, level == 2 ? hex(0x7ac04a) : hex(0x5ac05a));
    if (level == 2) {
        for (int i = 0; i < 6; ++i) {
            // Six fruits in three columns and two rows, laid over the right-hand tree: i % 3 picks
            // the column and i / 3 the row. The gradient centre is shifted up and left for a
            // highlight.
            circle(cr, 900 + (i % 3) * 50, 1010 + (i / 3) * 50, 18);
            paint(cr, radial(895 + (i % 3) * 50, 1005 + (i / 3) * 50, 20, hex(0xffb060), hex(0xf07a1a)), kLine, 3);
        }
    }
    bush(cr, 300, 1280, 60, hex(0x4ab04a));
    bush(cr, 780, 1290, 70, hex(0x4ab04a));
    for (int i = 0; i < 8; ++i)
        flowerSpot(cr, 80 + i * 130, 1420 + (i % 2) * 60, 18, i % 2 ? hex(0xffffff) : hex(0xff8fb8));
}

// Level 0 is the house alone, level 1 adds the central tower, columns and fountain, and level 2
// adds side towers and a night sky with stars in place of clouds.
void palatial(cairo_t* cr, int level) {
    sky(cr, W, kGround, level == 2 ? hex(0x6a5ac8) : hex(0x8cc8ff), level == 2 ? hex(0xffb8d8) : hex(0xfff0f8));
    if (level == 2) starfield(cr, W, 500, 30, 77);
    else clouds(cr, W, 650, 5, 31 + level);
    ground(cr, W, H, kGround, hex(0x9ae07a), hex(0x5ab85a));
    path(cr, 200, hex(0xf0e8e0));
    const Rgb wall = hex(0xfaf6f0), roof = level == 2 ? hex(0x4a6ad8) : hex(0xd84a4a);
    if (level == 2) {
        // These come before the house so that its walls overlap their inner sides; the left tower
        // spans 95 to 245 while the house begins at 160.
        tower(cr, 170, 1200, 150, 560, wall, roof);
        tower(cr, 910, 1200, 150, 560, wall, roof);
    }
    HouseShape main{160, 820, 760, 400, wall, roof, hex(0xb08a5a), 240, 2, 5};
    if (level == 0) main = {210, 860, 660, 360, wall, roof, hex(0xb08a5a), 210, 2, 4};
    houseFront(cr, main);
    if (level >= 1) {
        // Drawn after the house, with its foot 10 units below the top of the front, so it appears
        // to rise out of the building.
        tower(cr, 540, 830, 200, 200, wall, roof);
        columns(cr, 440, 640, 1050, 1220, 4);
    }
    for (double x : {150.0, 930.0}) bush(cr, x, 1260, 70, hex(0x3a9a4a));
    if (level >= 1) fountain(cr, 540, 1500, hex(0xe0dcd8));
    for (int i = 0; i < 10; ++i) {
        double x = 60 + i * 108;
        // Keeps flowers off the path and the fountain basin, whose half width is 210. Of the ten
        // positions, those at 384, 492, 600 and 708 are skipped.
        if (std::abs(x - 540) < 220) continue;
        flowerSpot(cr, x, 1400 + (i % 3) * 40, 20, i % 2 ? hex(0xff6f91) : hex(0xffd34d));
    }
}

// Layers rays, rainbow, ground and palace, then scatters sparkles and coins over the result.
void gold(cairo_t* cr) {
    sky(cr, W, kGround, hex(0xffc94a), hex(0xfff6d0));
    cairo_save(cr);
    // Eighteen wedges 20 degrees apart, each about 5 degrees wide. They form one path with a
    // single translucent fill, so where they meet at the centre the white does not build up.
    for (int i = 0; i < 18; ++i) {
        double a = i * M_PI / 9;
        cairo_move_to(cr, W / 2, 760);
        cairo_line_to(cr, W / 2 + std::cos(a) * 1600, 760 + std::sin(a) * 1600);
        cairo_line_to(cr, W / 2 + std::cos(a + 0.09) * 1600, 760 + std::sin(a + 0.09) * 1600);
        cairo_close_path(cr);
    }
    setColor(cr, {1, 1, 1, 0.25});
    cairo_fill(cr);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // The radius shrinks by 28 per band, the same as the line width, so neighbouring bands
        // touch without a gap or overlap. The arcs end on the horizon, where the ground then
        // covers their feet.
        cairo_arc(cr, W / 2, 1250, 900 - i * 28, M_PI, 2 * M_PI);
        const Rgb bands[] = {hex(0xff6f6f), hex(0xffa64a), hex(0xffe04a), hex(0x6ad86a), hex(0x5ab4f5), hex(0xb48cff)};
        cairo_set_line_width(cr, 28);
        setColor(cr, withAlpha(bands[i], 0.35));
        cairo_stroke(cr);
    }
    ground(cr, W, H, kGround, hex(0xffe07a), hex(0xe0a830));
    path(cr, 220, hex(0xfff4c0));
    const Rgb wall = hex(0xffd54a), roof = hex(0xe8a400);
    tower(cr, 160, 1200, 160, 600, wall, roof);
    tower(cr, 920, 1200, 160, 600, wall, roof);
    houseFront(cr, {170, 800, 740, 420, wall, roof, hex(0xb07a10), 260, 2, 5});
    tower(cr, 540, 810, 220, 230, wall, roof);
    columns(cr, 430, 650, 1040, 1220, 4);
    fountain(cr, 540, 1520, hex(0xffd54a));
    // One generator feeds both loops below, so changing the number of sparkles also moves the
    // coins.
    Scatter s(99);
    for (int i = 0; i < 26; ++i) {
        sparkle(cr, s.next() * W, s.next() * 1200, s.range(12, 34));
        paint(cr, solid({1, 1, 1, 0.9}));
    }
    for (int i = 0; i < 14; ++i) {
        double x = s.next() * W, y = s.range(1620, 1880);
        ellipse(cr, x, y, 40, 16);
        paint(cr, vertical(y - 16, y + 16, hex(0xfff2a0), hex(0xe8a800)), darker(hex(0xe8a800), 0.4), 3);
    }
}

}  // namespace

// Three houses per family, then a single final one: 7 becomes palatial level 1, and 9 or more
// gives the gold scene. Expects a number of 0 or above.
void drawHomeScene(cairo_t* cr, int house) {
    if (house < 3) cardboard(cr, house);
    else if (house < 6) retro(cr, house - 3);
    else if (house < 9) palatial(cr, house - 6);
    else gold(cr);
}

void addBackdropJobs(Jobs& jobs) {
    // The index into kHouses is also the scene number, so reordering that list changes which
    // picture goes to which path. i is captured by value because the job outlives the loop
    // variable.
    for (int i = 0; i < int(kHouses.size()); ++i)
        jobs.push_back({paths::backdrop(kHouses[i]), int(W), int(H), [i](cairo_t* cr) { drawHomeScene(cr, i); }});
}

}  // namespace content::art
