// The ranking dialog: player icons, outfit and house thumbnails, rank badges.
#include <cmath>

#include "art/Girl.h"
#include "art/Homes.h"
#include "art/Jobs.h"
#include "art/Looks.h"
#include "art/Paths.h"
#include "art/Text.h"
#include "common/Catalog.h"

namespace content::art {

namespace {

const Rgb kLine = hex(0x4a3a3a);

// Colours are packed 0xRRGGBB values that animalIcon unpacks with hex(); ears selects which
// outline it adds on each side of the head.
struct Animal {
    std::uint32_t fur, background;
    enum Ears { Round, Pointed, Long, None } ears;
};

// Row positions matter: animalIcon gives row 4 eye patches and white eyes, and row 5 a beak, by
// index. Reordering the table moves those features to other animals. A missing row would be
// zero-filled, which means black fur and Round ears.
const Animal kAnimals[paths::kRankingIcons] = {
    {0xf2a65a, 0xffe0c0, Animal::Pointed}, {0xb07a4a, 0xe0f0ff, Animal::Round},   {0xffffff, 0xffe0f0, Animal::Long},
    {0x8a5a3a, 0xfff0c0, Animal::Round},   {0xffffff, 0xd0f0d0, Animal::Round},   {0xffe04a, 0xd8e8ff, Animal::None},
    {0x9ad86a, 0xfff0e0, Animal::None},    {0xffb0c8, 0xe8e0ff, Animal::Round},   {0x9a9aa8, 0xfff4d0, Animal::Pointed},
    {0xe8c090, 0xe0fff0, Animal::Long},    {0x3a3a4a, 0xffe0e0, Animal::Pointed}, {0xff8a4a, 0xe0f8ff, Animal::Pointed},
};

// Paints back to front: background, ears, head, then face. The ears come before the head so that
// the head ellipse covers their inner ends.
void animalIcon(cairo_t* cr, int i) {
    const Animal& a = kAnimals[i];
    const Rgb fur = hex(a.fur);
    roundedRect(cr, 4, 4, 152, 152, 36);
    paint(cr, solid(hex(a.background)), hex(0xffffff), 6);
    const double c = 80, cy = 88;
    // side is -1 for the left and 1 for the right, so one set of offsets from the centre line
    // gives both mirrored halves.
    for (int side : {-1, 1}) {
        switch (a.ears) {
            case Animal::Round: circle(cr, c + side * 40, cy - 40, 20); break;
            case Animal::Pointed:
                cairo_move_to(cr, c + side * 18, cy - 40);
                cairo_line_to(cr, c + side * 44, cy - 72);
                cairo_line_to(cr, c + side * 52, cy - 22);
                cairo_close_path(cr);
                break;
            case Animal::Long: ellipse(cr, c + side * 20, cy - 62, 13, 34); break;
            case Animal::None: break;
        }
        paint(cr, solid(fur), kLine, 4);
    }
    ellipse(cr, c, cy, 52, 46);
    paint(cr, radial(c - 14, cy - 16, 70, lighter(fur, 0.35), fur), kLine, 4);
    // Dark patches go under the eyes of row 4, which is why the eye colour below turns white for
    // that row; the usual dark eyes would vanish on them.
    if (i == 4) {
        for (int side : {-1, 1}) {
            ellipse(cr, c + side * 20, cy - 4, 13, 16);
            paint(cr, solid(hex(0x2a2a34)));
        }
    }
    for (int side : {-1, 1}) {
        circle(cr, c + side * 20, cy - 4, 7);
        paint(cr, solid(i == 4 ? hex(0xffffff) : hex(0x2a1a1a)));
        ellipse(cr, c + side * 32, cy + 14, 10, 6);
        paint(cr, solid(hex(0xff8fa3, 0.6)));
    }
    // Having no ears is not enough for a beak: row 6 has none either, yet takes the nose and mouth
    // branch.
    if (a.ears == Animal::None && i == 5) {
        cairo_move_to(cr, c - 10, cy + 8);
        cairo_line_to(cr, c + 10, cy + 8);
        cairo_line_to(cr, c, cy + 20);
        cairo_close_path(cr);
        paint(cr, solid(hex(0xff9a2a)), kLine, 3);
    } else {
        ellipse(cr, c, cy + 10, 7, 5);
        paint(cr, solid(hex(0x4a2a2a)));
        // cairo_arc draws a line from an existing current point to the start of the arc, so the
        // path is emptied first. As y grows downwards, angles 0 to pi trace the lower half of each
        // circle.
        cairo_new_path(cr);
        cairo_arc(cr, c - 6, cy + 16, 6, 0, M_PI);
        cairo_arc(cr, c + 6, cy + 16, 6, 0, M_PI);
        cairo_set_line_width(cr, 3);
        setColor(cr, kLine);
        cairo_stroke(cr);
    }
}

void costumeThumb(cairo_t* cr, int outfit) {
    roundedRect(cr, 4, 4, 152, 152, 30);
    paint(cr, vertical(4, 156, lighter(outfitLook(outfit).main, 0.6), lighter(outfitLook(outfit).main, 0.2)),
          hex(0xffffff), 6);
    // The bust is clipped to an inset panel, which keeps it off the white border. Nothing is drawn
    // afterwards, so the clip is not undone.
    roundedRect(cr, 10, 10, 140, 140, 26);
    cairo_clip(cr);
    drawGirlBust(cr, outfitLook(outfit), Face::Smile, -20, 8, 0.33);
}

void houseThumb(cairo_t* cr, int house) {
    roundedRect(cr, 4, 4, 152, 152, 30);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Scaling comes before the translation, so the offset counts in scene units. The 900 unit
    // square starting at (90, 560) fills the thumbnail: scene point (540, 1010) lands on (450,
    // 450) * 160 / 900 = (80, 80).
    const double scale = 160.0 / 900;
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -90, -560);
    drawHomeScene(cr, house);
    cairo_restore(cr);
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0xffffff));
    cairo_stroke(cr);
}

// rank counts from zero and indexes the three colours unchecked, so it must stay within 0 to 2.
// The printed number is rank + 1.
void badge(cairo_t* cr, int rank) {
    const Rgb colors[] = {hex(0xffc928), hex(0xc8ccd8), hex(0xd8925a)};
    const Rgb c = colors[rank];
    // The ribbon tails are painted first so that the disc hides their upper ends; only the parts
    // below it stay visible.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 60 + side * 10, 60);
        cairo_line_to(cr, 60 + side * 40, 116);
        cairo_line_to(cr, 60 + side * 22, 108);
        cairo_line_to(cr, 60 + side * 14, 120);
        cairo_line_to(cr, 60 - side * 8, 64);
        cairo_close_path(cr);
        paint(cr, solid(side < 0 ? hex(0xe2405a) : hex(0x3aa0ff)), kLine, 3);
    }
    circle(cr, 60, 52, 44);
    paint(cr, radial(46, 38, 60, lighter(c, 0.6), c), darker(c, 0.45), 5);
    circle(cr, 60, 52, 33);
    cairo_set_line_width(cr, 3);
    setColor(cr, withAlpha(darker(c, 0.35), 0.8));
    cairo_stroke(cr);
    TextStyle t;
    t.size = 44;
    t.lang = Lang::English;
    t.color = hex(0xffffff);
    t.outline = darker(c, 0.5);
    t.outlineWidth = 4;
    drawText(cr, std::to_string(rank + 1), 60, 52, t);
}

void serverLoading(cairo_t* cr) {
    // Dots grow and become more opaque around the ring: radius 8 to 19.2, alpha 0.3 to 0.93. The
    // largest reaches 62 + 19.2 = 81.2 from the centre, inside the 100 available.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        circle(cr, 100 + std::cos(a) * 62, 100 + std::sin(a) * 62, 8 + i * 1.6);
        paint(cr, solid(withAlpha(hex(0xff6fa8), 0.3 + i * 0.09)));
    }
}

}  // namespace

// Queues one drawing per image. The canvas sizes match the fixed coordinates in the drawing
// functions, so change both together. Each lambda captures its index by value, as the loop
// variable is gone once the loop ends.
void addRankingJobs(Jobs& jobs) {
    for (int i = 0; i < paths::kRankingIcons; ++i)
        jobs.push_back({paths::rankingIcon(i), 160, 160, [i](cairo_t* cr) { animalIcon(cr, i); }});
    // The same index picks the file name from kOutfits and the look from outfitLook, so both must
    // keep the same order.
    for (int o = 0; o < int(kOutfits.size()); ++o)
        jobs.push_back({paths::rankingCostume(kOutfits[o]), 160, 160, [o](cairo_t* cr) { costumeThumb(cr, o); }});
    for (int h = 0; h < int(kHouses.size()); ++h)
        jobs.push_back({paths::rankingHouse(kHouses[h]), 160, 160, [h](cairo_t* cr) { houseThumb(cr, h); }});
    for (int r = 0; r < paths::kRankBadges; ++r)
        jobs.push_back({paths::rankBadge(r), 120, 124, [r](cairo_t* cr) { badge(cr, r); }});
    jobs.push_back({paths::kServerLoading, 200, 200, serverLoading});
}

}  // namespace content::art
