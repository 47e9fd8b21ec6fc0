// Launch logo, title screen, the game's name, and the loading picture with its background.
#include <cmath>

#include "art/Girl.h"
#include "art/Jobs.h"
#include "art/Looks.h"
#include "art/Paths.h"
#include "art/Scenery.h"
#include "art/Text.h"

namespace content::art {

namespace {

const Rgb kPink = hex(0xff5f9a);

// Every offset is a multiple of size, so the name keeps its proportions in the logo, the title
// screen and its own picture. Only the star's 3 pixel outline is fixed.
void gameName(cairo_t* cr, double cx, double cy, double size) {
    TextStyle t;
    t.size = size;
    t.lang = Lang::English;
    t.color = hex(0xffffff);
    t.outline = kPink;
    t.outlineWidth = size * 0.12;
    // Copied after the outline width is set, so the shadow has the same silhouette as the text. It
    // is drawn first, and at size 170 it shows 6.8 pixels to the right and 11.9 below.
    TextStyle shadow = t;
    shadow.color = hex(0xa02a5a);
    shadow.outline = hex(0xa02a5a);
    drawText(cr, "beatpurse", cx + size * 0.04, cy + size * 0.07, shadow);
    drawText(cr, "beatpurse", cx, cy, t);
    drawProp(cr, Prop::Coin, cx + size * 2.45, cy - size * 0.55, size * 0.75);
    star(cr, cx - size * 2.5, cy - size * 0.55, size * 0.3, size * 0.13);
    paint(cr, solid(hex(0xffd34d)), hex(0xc07a00), 3);
}

void logo(cairo_t* cr) {
    roundedRect(cr, 20, 40, 760, 320, 80);
    paint(cr, vertical(40, 360, hex(0xfff0f6), hex(0xffd6e6)), kPink, 10);
    gameName(cr, 400, 180, 110);
    TextStyle t;
    t.size = 38;
    t.lang = Lang::English;
    t.color = hex(0xa02a5a);
    drawText(cr, "STUDIO", 400, 300, t);
}

void titleScreen(cairo_t* cr) {
    sky(cr, 1080, 1920, hex(0xffb0d8), hex(0xfff4d0));
    cairo_save(cr);
    // Sixteen wedges, each 0.12 radians wide, start every 22.5 degrees from (540, 1000). Their
    // length of 1700 passes the farthest corner, about 1137 away, so no outer edge shows.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_move_to(cr, 540, 1000);
        cairo_line_to(cr, 540 + std::cos(a) * 1700, 1000 + std::sin(a) * 1700);
        cairo_line_to(cr, 540 + std::cos(a + 0.12) * 1700, 1000 + std::sin(a + 0.12) * 1700);
        cairo_close_path(cr);
    }
    // All wedges are filled as one path, which gives them the same alpha in a single pass.
    setColor(cr, {1, 1, 1, 0.3});
    cairo_fill(cr);
    cairo_restore(cr);
    Scatter s(17);
    for (int i = 0; i < 24; ++i) {
        double x = s.next() * 1080, y = s.next() * 1920;
        // One in three shapes is a heart, 8 of the 24; the branch only builds the path, and the
        // paint call below serves both kinds.
        if (i % 3 == 0) heart(cr, x, y, s.range(14, 30));
        else sparkle(cr, x, y, s.range(10, 26));
        paint(cr, solid({1, 1, 1, 0.8}));
    }
    clouds(cr, 1080, 1900, 4, 3, 0.7);
    drawGirl(cr, outfitLook(0), Face::Wink, 90, 620, 1.5);
    for (int i = 0; i < 7; ++i) {
        drawProp(cr, Prop::Coin, 120 + i * 140, 1820 - (i % 2) * 60, 90);
    }
    gameName(cr, 540, 330, 170);
}

void loadingBack(cairo_t* cr) {
    setColor(cr, hex(0xfff0f6));
    cairo_paint(cr);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 10; ++x) {
            // Odd rows shift by half a column. The centres run from 0 to 1920 down the canvas and
            // from 0 to 1080 across the even rows, so the pattern is cut off at the edges instead
            // of stopping short of them.
            double cx = x * 120 + (y % 2) * 60, cy = y * 128;
            if ((x + y) % 3 == 0) heart(cr, cx, cy, 18);
            else circle(cr, cx, cy, 14);
            // Colour alternates by two while shape goes by three, so the combination repeats every
            // six cells along a row.
            paint(cr, solid((x + y) % 2 ? hex(0xffd0e4) : hex(0xffe8c0)));
        }
}

void loading(cairo_t* cr) {
    roundedRect(cr, 10, 10, 580, 130, 65);
    paint(cr, solid(hex(0xffffff, 0.9)), kPink, 6);
    TextStyle t;
    t.size = 56;
    t.lang = Lang::English;
    t.color = kPink;
    // The caption is centred left of the plate's middle at 300 to leave room for the three growing
    // coins at 480, 514 and 548.
    drawText(cr, "Now Loading", 280, 75, t);
    for (int i = 0; i < 3; ++i) drawProp(cr, Prop::Coin, 480 + i * 34, 80, 26 + i * 4);
}

// The desktop icon: a coin on a note over the title's pink, drawn on a 512 grid.
void appIcon(cairo_t* cr, int size) {
    // All later coordinates are on the 512 grid. The divisor is a double because integer division
    // would turn every size below 512 into a scale of 0.
    cairo_scale(cr, size / 512.0, size / 512.0);
    roundedRect(cr, 16, 16, 480, 480, 110);
    paint(cr, vertical(16, 496, hex(0xff8cbc), kPink), hex(0xffffff), 14);
    circle(cr, 200, 360, 70);
    paint(cr, solid(hex(0xffffff)));
    cairo_rectangle(cr, 250, 110, 26, 250);
    paint(cr, solid(hex(0xffffff)));
    cairo_move_to(cr, 276, 110);
    cairo_curve_to(cr, 350, 130, 390, 180, 380, 250);
    cairo_curve_to(cr, 360, 200, 320, 185, 276, 190);
    cairo_close_path(cr);
    paint(cr, solid(hex(0xffffff)));
    drawProp(cr, Prop::Coin, 356, 372, 190);
}

}  // namespace

// Canvas sizes must match the coordinates written into each drawing function; appIcon is the
// exception, as it scales itself. Functions that take more than the context are wrapped in
// lambdas, and the icon size is captured by value because the job outlives the loop.
void addTitleJobs(Jobs& jobs) {
    jobs.push_back({paths::kLogo, 800, 400, logo});
    jobs.push_back({paths::kTitle, 1080, 1920, titleScreen});
    jobs.push_back({paths::kTitleName, 1000, 380, [](cairo_t* cr) { gameName(cr, 500, 200, 150); }});
    jobs.push_back({paths::kLoading, 600, 150, loading});
    jobs.push_back({paths::kLoadingBack, 1080, 1920, loadingBack});
    for (int size : paths::kAppIconSizes)
        jobs.push_back({paths::appIcon(size), size, size, [size](cairo_t* cr) { appIcon(cr, size); }});
}

}  // namespace content::art
