// One jacket per song: its own colours, a motif that fits the title, and the title.
#include <cmath>

#include "art/Girl.h"
#include "art/Jobs.h"
#include "art/Looks.h"
#include "art/Paths.h"
#include "art/Scenery.h"
#include "art/Text.h"
#include "common/Catalog.h"

namespace content::art {

namespace {

// Side of the square jacket. The title band in drawCover uses plain 400, 112 and 512, so those
// numbers have to change along with this one.
constexpr double S = 512;
const Rgb kLine = hex(0x4a3a3a);

void background(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, S, S);
    paint(cr, vertical(0, S, top, bottom));
}

// Chooses the picture by the song's position in kSongs, not by its name, so reordering the
// catalogue gives songs each other's motifs. The default case draws the last motif for 9 and also
// for a higher number, so an added song needs its own case to look different. Each case paints the
// full background first, and later shapes cover earlier ones.
void motif(cairo_t* cr, int song) {
    Scatter s(song * 7 + 1);
    switch (song) {
        case 0:  // Shooting Star
            background(cr, hex(0x1a1a5a), hex(0x6a3ab8));
            starfield(cr, S, S, 40, 5);
            // Stars sit at (120, 90), (250, 160) and (380, 230) and shrink, with their trails
            // thinning from 14 to 8. The trail comes first so the star covers its round front end.
            for (int i = 0; i < 3; ++i) {
                double x = 120 + i * 130, y = 90 + i * 70;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x - 160, y - 90);
                cairo_set_line_width(cr, 14 - i * 3);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                setColor(cr, {1, 1, 0.8, 0.5});
                cairo_stroke(cr);
                star(cr, x, y, 40 - i * 8, 17 - i * 3);
                paint(cr, radial(x, y, 40, hex(0xffffff), hex(0xffd34d)), hex(0xc89a00), 3);
            }
            break;
        case 1:  // Magical Radical
            background(cr, hex(0xff8fd8), hex(0x8a5aff));
            for (int i = 0; i < 14; ++i) {
                heart(cr, s.next() * S, s.next() * S * 0.7, s.range(10, 26));
                paint(cr, solid({1, 1, 1, 0.5}));
            }
            // The stick is stroked twice, 20 wide in the dark line colour and then 12 wide in
            // white, which leaves an outline of 4 on each side. A stroke clears the path, so the
            // segment has to be given again. The star follows to cover the tip.
            cairo_move_to(cr, 150, 360);
            cairo_line_to(cr, 330, 150);
            cairo_set_line_width(cr, 20);
            setColor(cr, kLine);
            cairo_stroke(cr);
            cairo_move_to(cr, 150, 360);
            cairo_line_to(cr, 330, 150);
            cairo_set_line_width(cr, 12);
            setColor(cr, hex(0xffffff));
            cairo_stroke(cr);
            star(cr, 340, 138, 70, 30);
            paint(cr, radial(330, 128, 70, hex(0xfffbd0), hex(0xffc928)), kLine, 5);
            break;
        case 2: {  // Here I am the lead
            background(cr, hex(0x2a1a3a), hex(0x6a2a4a));
            // Two mirrored beams cross: their lower ends span 16 to 316 and 196 to 496, so the
            // shared part in the middle looks brighter. The stage ellipse then hides where they
            // end, and the girl is drawn on top.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 256 + side * 40, 0);
                cairo_line_to(cr, 256 + side * 240, 420);
                cairo_line_to(cr, 256 - side * 60, 420);
                cairo_close_path(cr);
                paint(cr, vertical(0, 420, {1, 1, 0.8, 0.45}, {1, 1, 0.8, 0.05}));
            }
            ellipse(cr, 256, 420, 200, 40);
            paint(cr, solid(hex(0x8a3a5a)), kLine, 4);
            drawGirlBust(cr, outfitLook(0), Face::Wink, 106, 120, 0.5);
            break;
        }
        case 3:  // Beside
            background(cr, hex(0xffd8a8), hex(0xff9a8a));
            // The gradient reaches zero opacity at 150, the circle's own radius, so the glow melts
            // into the background with no visible rim.
            circle(cr, 256, 330, 150);
            paint(cr, radial(256, 330, 150, hex(0xfff4d0), hex(0xffb070, 0.0)));
            for (int side : {-1, 1}) {
                heart(cr, 256 + side * 70, 200, 60);
                paint(cr, radial(256 + side * 70, 190, 70, hex(0xffffff), side < 0 ? hex(0xff6f91) : hex(0xff9a4a)),
                      kLine, 5);
            }
            break;
        case 4:  // I want to go home
            background(cr, hex(0xff9a5a), hex(0x8a4a8a));
            circle(cr, 400, 120, 60);
            paint(cr, radial(400, 120, 60, hex(0xfff4b0), hex(0xffb060)));
            ground(cr, S, S, 330, hex(0x6a5a8a), hex(0x3a2a5a));
            houseFront(cr, {180, 200, 150, 120, hex(0xf0dcb0), hex(0xa0523a), hex(0x7a4a2a), 70, 1, 2});
            window(cr, 200, 228, 40, 40, hex(0x7a4a2a), true);
            break;
        case 5:  // Forest party
            background(cr, hex(0x9ae07a), hex(0x2a8a4a));
            for (int i = 0; i < 5; ++i) tree(cr, 40 + i * 110, 330 + (i % 2) * 20, 90, hex(0x3a9a4a));
            for (int i = 0; i < 4; ++i) {
                double x = 100 + i * 100, y = 300 + (i % 2) * 20;
                // Starts a fresh path so the arc isn't joined to an earlier point. The half circle
                // gives the cap's dome and closing the path draws its flat underside; the spots
                // and then the stem are painted over it.
                cairo_new_path(cr);
                cairo_arc(cr, x, y, 36, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                paint(cr, solid(hex(0xe23a3a)), kLine, 4);
                circle(cr, x - 12, y - 18, 7);
                circle(cr, x + 14, y - 12, 5);
                paint(cr, solid(hex(0xffffff)));
                roundedRect(cr, x - 12, y, 24, 30, 8);
                paint(cr, solid(hex(0xfff4e0)), kLine, 3);
            }
            for (int i = 0; i < 12; ++i) {
                circle(cr, 30 + i * 42, 60 + std::sin(i) * 15, 10);
                const Rgb c[] = {hex(0xff6f91), hex(0xffd34d), hex(0x5ab4f5)};
                paint(cr, solid(c[i % 3]), kLine, 2);
            }
            break;
        case 6:  // Spirit of word
            background(cr, hex(0x3ac8c8), hex(0x2a5aa8));
            for (int i = 0; i < 6; ++i) {
                // These draws happen in the written order, x, y, then w, and changing that order
                // changes the layout. Boxes are centred on x, y and with y up to 330 end by 365,
                // above the title band at 400. The words array has six entries to match the loop,
                // so more boxes need more words.
                double x = s.range(60, 450), y = s.range(60, 330), w = s.range(80, 140);
                roundedRect(cr, x - w / 2, y - 35, w, 70, 30);
                paint(cr, solid({1, 1, 1, 0.85}), kLine, 3);
                TextStyle t;
                t.size = 30;
                t.color = hex(0x2a5aa8);
                const char* words[] = {"あ", "A", "言", "♪", "Ω", "心"};
                drawText(cr, words[i], x, y, t);
            }
            break;
        case 7:  // Run if you are in a hurry
            background(cr, hex(0xffe04a), hex(0xff7a2a));
            // Starts vary over three values and lengths over two, so the pattern of lines repeats
            // after six and the rows look uneven without any random numbers.
            for (int i = 0; i < 9; ++i) {
                double y = 60 + i * 38;
                cairo_move_to(cr, 20 + (i % 3) * 30, y);
                cairo_line_to(cr, 260 + (i % 2) * 60, y);
                cairo_set_line_width(cr, 8);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                setColor(cr, {1, 1, 1, 0.6});
                cairo_stroke(cr);
            }
            ellipse(cr, 350, 230, 110, 60);
            paint(cr, vertical(170, 290, hex(0xff6f6f), hex(0xc82a3a)), kLine, 6);
            roundedRect(cr, 240, 260, 230, 40, 18);
            paint(cr, solid(hex(0xffffff)), kLine, 5);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 320 + i * 30, 200);
                cairo_line_to(cr, 340 + i * 30, 215);
                cairo_set_line_width(cr, 5);
                setColor(cr, hex(0xffffff));
                cairo_stroke(cr);
            }
            break;
        case 8:  // Someday we meet
            background(cr, hex(0x2a3a8a), hex(0xc88ad8));
            starfield(cr, S, S * 0.8, 30, 9);
            // Both halves come from one set of offsets: side mirrors the path about x = 256, and
            // the two curves end at the same point, (256, 200). The stars are 72 apart, close
            // enough to meet there.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 256 + side * 230, 360);
                cairo_curve_to(cr, 256 + side * 150, 120, 256 + side * 40, 140, 256, 200);
                cairo_set_line_width(cr, 8);
                setColor(cr, {1, 1, 1, 0.45});
                cairo_stroke(cr);
                star(cr, 256 + side * 36, 190, 40, 17);
                paint(cr, radial(256 + side * 36, 185, 40, hex(0xffffff), side < 0 ? hex(0x8ad8ff) : hex(0xffa8d8)),
                      kLine, 4);
            }
            break;
        default:  // Good night
            background(cr, hex(0x0a1440), hex(0x3a3a8a));
            starfield(cr, S, S * 0.8, 45, 13);
            circle(cr, 256, 200, 110);
            paint(cr, radial(230, 180, 120, hex(0xfffbe0), hex(0xffe07a)));
            // A second disc in a night-sky colour covers the upper right of the moon and leaves a
            // crescent. Its flat colour is close to the gradient at that height, so a change to
            // the background needs a matching change here or the disc will show.
            circle(cr, 310, 160, 100);
            paint(cr, solid(hex(0x1a2460)));
            cloud(cr, 160, 340, 220, 90);
            cloud(cr, 370, 360, 200, 80);
            paint(cr, solid({1, 1, 1, 0.85}));
            TextStyle z;
            z.size = 40;
            z.color = hex(0xfff4b0);
            drawText(cr, "z z Z", 380, 80, z);
            break;
    }
}

// Lays the title band, title and frame over the motif. The band darkens from clear at 400 to 55
// percent black at the bottom edge, so a white title stands out on light motifs too.
void drawCover(cairo_t* cr, int song) {
    motif(cr, song);
    cairo_rectangle(cr, 0, 400, S, 112);
    paint(cr, vertical(400, 512, {0, 0, 0, 0.0}, {0, 0, 0, 0.55}));
    TextStyle title;
    title.size = 56;
    title.color = hex(0xffffff);
    title.outline = hex(0x3a2a4a);
    title.outlineWidth = 5;
    // Starts from size 56 and lets fitText adapt the style to 472 by 90, which leaves 20 at either
    // side for long names. The same text goes to both calls so that what was fitted is what is
    // drawn.
    title = fitText(cr, std::string(kSongs[song].name), title, S - 40, 90);
    drawText(cr, std::string(kSongs[song].name), S / 2, 452, title);
    // The frame is 12 wide on a path inset by 6, so it covers the outer 12 units exactly to the
    // picture's edge. It comes last so no motif or shade runs over it.
    roundedRect(cr, 6, 6, S - 12, S - 12, 24);
    cairo_set_line_width(cr, 12);
    setColor(cr, {1, 1, 1, 0.9});
    cairo_stroke(cr);
}

}  // namespace

// Queues one square picture per song, named after coverName. The lambda keeps the index by value
// and reads kSongs again when drawn, so that index links file name, motif and title.
void addCoverJobs(Jobs& jobs) {
    for (int i = 0; i < int(kSongs.size()); ++i)
        jobs.push_back({paths::cover(kSongs[i].coverName), int(S), int(S), [i](cairo_t* cr) { drawCover(cr, i); }});
}

}  // namespace content::art
