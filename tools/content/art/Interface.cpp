// Shared interface pieces: stars, clear mark, tabs, buttons, icons, panels,
// tile frames, the dim screen and the settings buttons.
#include <cmath>

#include "art/Jobs.h"
#include "art/Paths.h"
#include "art/Text.h"

namespace content::art {

namespace {

const Rgb kLine = hex(0x4a3a3a);
const Rgb kWhite = hex(0xffffff);

// The lit and unlit stars share one outline, so swapping one picture for the other never shifts
// the shape; only the gradient and the outline colour differ.
void starPicture(cairo_t* cr, bool lit) {
    star(cr, 48, 50, 44, 20);
    if (lit) paint(cr, radial(42, 40, 50, hex(0xfffbd0), hex(0xffb800)), hex(0xc07a00), 4);
    else paint(cr, radial(42, 40, 50, hex(0x8a8a9a), hex(0x4a4a5a)), hex(0x2a2a3a), 4);
}

// Moves the origin to the middle of the 220 x 130 picture and then tilts it, so the coordinates
// below are measured from the centre. The tilt of -0.18 radians is about 10 degrees
// counter-clockwise, since y grows downwards. Tilted, the 196 x 88 box reaches roughly 61 units
// above and below the centre out of 65, so a larger box or a steeper tilt would be cut off.
// Neither transform is undone here.
void clearMark(cairo_t* cr) {
    cairo_translate(cr, 110, 65);
    cairo_rotate(cr, -0.18);
    roundedRect(cr, -98, -44, 196, 88, 20);
    paint(cr, solid(hex(0xffffff, 0.85)), hex(0xe2343a), 8);
    roundedRect(cr, -86, -33, 172, 66, 14);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0xe2343a));
    cairo_stroke(cr);
    TextStyle t;
    t.size = 50;
    t.lang = Lang::English;
    t.color = hex(0xe2343a);
    drawText(cr, "CLEAR", 0, 0, t);
}

// "gray" has no line of its own: it gets its colour from the final return, as does an unknown
// name.
Rgb buttonColor(std::string_view name) {
    if (name == "pink") return hex(0xff6fa8);
    if (name == "blue") return hex(0x3aa0ff);
    if (name == "green") return hex(0x4ac06a);
    if (name == "yellow") return hex(0xffc028);
    return hex(0xa0a0b0);
}

// Two equal pills, the darker one 8 lower, give the button its thickness. With h = 140 both are
// 124 tall: the face covers 4 to 128 and the dark one 12 to 136, which leaves an 8-pixel rim at
// the bottom. The face must be painted second to cover the rest.
void pillButton(cairo_t* cr, double w, double h, Rgb c) {
    roundedRect(cr, 4, 12, w - 8, h - 16, (h - 16) / 2);
    paint(cr, solid(darker(c, 0.35)));
    roundedRect(cr, 4, 4, w - 8, h - 16, (h - 16) / 2);
    paint(cr, vertical(4, h - 12, lighter(c, 0.35), c), kWhite, 6);
    gloss(cr, 4, 4, w - 8, h - 16, 0.5);
}

// A name other than "easy" or "normal" is drawn as hard, in red with three stars.
void tab(cairo_t* cr, std::string_view difficulty) {
    Rgb c = difficulty == "easy" ? hex(0x4ac06a) : difficulty == "normal" ? hex(0x3aa0ff) : hex(0xe2405a);
    // The shape runs down to y = 166 while its picture is 120 high, so the lower corners and
    // bottom edge fall outside and the tab looks open below. The gradient therefore ends at 120,
    // the last visible row.
    roundedRect(cr, 6, 6, 288, 160, 30);
    paint(cr, vertical(6, 120, lighter(c, 0.3), c), kWhite, 6);
    gloss(cr, 6, 6, 288, 100, 0.45);
    for (int i = 0; i < (difficulty == "easy" ? 1 : difficulty == "normal" ? 2 : 3); ++i) {
        star(cr, 40 + i * 34, 34, 14, 6);
        paint(cr, solid(hex(0xfff4b0)), darker(c, 0.4), 2);
    }
}

// Draws the white symbol around (c, c), with c serving as both x and y. A name without a branch
// draws nothing and leaves a plain button.
void glyph(cairo_t* cr, std::string_view name, double c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes the path built so far and clears it, so the next symbol part starts afresh.
    auto strokeWhite = [&](double width) {
        cairo_set_line_width(cr, width);
        setColor(cr, kWhite);
        cairo_stroke(cr);
    };
    // dir is 1 for right and -1 for left. It flips only the x offsets: the tip lies at c + 18 or c
    // - 18, and the open ends 8 past the centre on the other side.
    auto arrow = [&](int dir) {
        cairo_move_to(cr, c - dir * 8, c - 26);
        cairo_line_to(cr, c + dir * 18, c);
        cairo_line_to(cr, c - dir * 8, c + 26);
        strokeWhite(13);
    };
    if (name == "close") {
        cairo_move_to(cr, c - 22, c - 22);
        cairo_line_to(cr, c + 22, c + 22);
        cairo_move_to(cr, c + 22, c - 22);
        cairo_line_to(cr, c - 22, c + 22);
        strokeWhite(13);
    } else if (name == "back") {
        cairo_move_to(cr, c + 24, c + 20);
        cairo_curve_to(cr, c + 24, c - 16, c, c - 14, c - 22, c - 14);
        strokeWhite(11);
        cairo_move_to(cr, c - 8, c - 30);
        cairo_line_to(cr, c - 26, c - 14);
        cairo_line_to(cr, c - 8, c + 2);
        strokeWhite(11);
    } else if (name == "next" || name == "volumeUp") {
        arrow(1);
    } else if (name == "prev" || name == "volumeDown") {
        arrow(-1);
    } else if (name == "pause") {
        roundedRect(cr, c - 22, c - 26, 15, 52, 5);
        roundedRect(cr, c + 7, c - 26, 15, 52, 5);
        paint(cr, solid(kWhite));
    } else if (name == "play") {
        cairo_move_to(cr, c - 16, c - 26);
        cairo_line_to(cr, c + 26, c);
        cairo_line_to(cr, c - 16, c + 26);
        cairo_close_path(cr);
        paint(cr, solid(kWhite));
    } else if (name == "settings") {
        // The small disc repeats the base colour that iconColor gives "settings", so it reads as a
        // hole in the wheel. Change both colours together.
        spikes(cr, c, c, 32, 24, 8);
        paint(cr, solid(kWhite));
        circle(cr, c, c, 10);
        paint(cr, solid(hex(0x7a8aa0)));
    } else if (name == "ranking") {
        cairo_move_to(cr, c - 28, c + 20);
        cairo_line_to(cr, c - 30, c - 18);
        cairo_line_to(cr, c - 14, c - 2);
        cairo_line_to(cr, c, c - 26);
        cairo_line_to(cr, c + 14, c - 2);
        cairo_line_to(cr, c + 30, c - 18);
        cairo_line_to(cr, c + 28, c + 20);
        cairo_close_path(cr);
        paint(cr, solid(kWhite));
    } else if (name == "comic") {
        roundedRect(cr, c - 30, c - 24, 28, 48, 4);
        roundedRect(cr, c + 2, c - 24, 28, 48, 4);
        paint(cr, solid(kWhite));
    } else if (name == "home") {
        // The walls start 2 above the roof's lower edge, so the two shapes overlap and no seam
        // shows between them. Both go into one path and are filled together.
        cairo_move_to(cr, c - 30, c);
        cairo_line_to(cr, c, c - 28);
        cairo_line_to(cr, c + 30, c);
        cairo_close_path(cr);
        cairo_rectangle(cr, c - 20, c - 2, 40, 30);
        paint(cr, solid(kWhite));
    } else if (name == "tutorial") {
        TextStyle t;
        t.size = 60;
        t.lang = Lang::English;
        drawText(cr, "?", c, c, t);
    } else if (name == "music") {
        ellipse(cr, c - 12, c + 18, 14, 10);
        cairo_rectangle(cr, c - 2, c - 26, 8, 46);
        cairo_rectangle(cr, c - 2, c - 26, 26, 9);
        paint(cr, solid(kWhite));
    }
}

// The last line covers the blue buttons: back, next, prev, pause, home and the two volume arrows.
Rgb iconColor(std::string_view name) {
    if (name == "close") return hex(0xe2405a);
    if (name == "settings") return hex(0x7a8aa0);
    if (name == "ranking") return hex(0xffb400);
    if (name == "comic") return hex(0x4ac06a);
    if (name == "tutorial") return hex(0xa86aff);
    if (name == "music" || name == "play") return hex(0xff6fa8);
    return hex(0x3aa0ff);
}

// The dark disc sits 4 lower than the face and shows as a rim below it. The gloss comes after the
// glyph so that the shine lies over the symbol too.
void iconButton(cairo_t* cr, std::string_view name) {
    const double c = 64;
    Rgb color = iconColor(name);
    circle(cr, c, c + 4, 56);
    paint(cr, solid(darker(color, 0.4)));
    circle(cr, c, c, 56);
    paint(cr, radial(c - 18, c - 22, 80, lighter(color, 0.45), color), kWhite, 6);
    glyph(cr, name, c);
    gloss(cr, c - 56, c - 56, 112, 112, 0.4);
}

// Draws shadow, body and dashed inner line from the outer size of the picture. The body keeps 16
// free at the left, right and top but 20 at the bottom, which leaves more room for the shadow: a
// 920 x 1240 panel has a body of 888 x 1204. The dashed line runs 18 inside the body on every
// side.
void panel(cairo_t* cr, double w, double h, Rgb border, double radius) {
    softShadow(cr, 16, 16, w - 32, h - 36, radius, 12);
    roundedRect(cr, 16, 16, w - 32, h - 36, radius);
    paint(cr, vertical(16, h - 20, hex(0xfffcf8), hex(0xfff0f4)), border, 10);
    roundedRect(cr, 34, 34, w - 68, h - 72, radius * 0.7);
    cairo_set_line_width(cr, 3);
    // Cairo copies the dash lengths, so the temporary array need only live until the end of this
    // call.
    cairo_set_dash(cr, std::array{14.0, 10.0}.data(), 2, 0);
    setColor(cr, withAlpha(border, 0.5));
    cairo_stroke(cr);
    // Turns dashing off again; otherwise later strokes on this context, such as the coin's outline
    // on the money panel, would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Draws only the line and fills nothing inside. The stroke is centred on its path, so a width of
// 12 at offset 8 covers 2 to 14 and stays inside the picture.
void tileFrame(cairo_t* cr) {
    roundedRect(cr, 8, 8, 224, 224, 30);
    cairo_set_line_width(cr, 12);
    setColor(cr, hex(0xff8fc0));
    cairo_stroke(cr);
}

// A wide, translucent stroke makes the glow and a narrow one on the same path makes the solid
// frame. At offset 10 the 20-wide glow covers 0 to 20, exactly up to the picture's edge, so a
// wider one would be clipped.
void selectedFrame(cairo_t* cr) {
    roundedRect(cr, 10, 10, 220, 220, 28);
    cairo_set_line_width(cr, 20);
    setColor(cr, hex(0xffe27a, 0.6));
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the outline has to be built again for the second stroke.
    roundedRect(cr, 10, 10, 220, 220, 28);
    cairo_set_line_width(cr, 9);
    setColor(cr, hex(0xffb400));
    cairo_stroke(cr);
    // Only the first corner is written out as a std::pair; the compiler takes the element type
    // from it for the other three.
    for (auto [x, y] : {std::pair{22.0, 22.0}, {218.0, 22.0}, {22.0, 218.0}, {218.0, 218.0}}) {
        sparkle(cr, x, y, 18);
        paint(cr, solid(hex(0xffffff)), hex(0xffb400), 2);
    }
}

void unSelected(cairo_t* cr) {
    roundedRect(cr, 8, 8, 224, 224, 30);
    paint(cr, solid({0.1, 0.1, 0.2, 0.35}));
}

// A darker veil than unSelected on the same rounded square, with a padlock on top.
void rock(cairo_t* cr) {
    roundedRect(cr, 8, 8, 224, 224, 30);
    paint(cr, solid({0.1, 0.1, 0.2, 0.45}));
    // cairo_arc joins itself to an existing current point with a line, so the path is emptied
    // first. From pi to 2 pi is the upper half circle, because y grows downwards.
    cairo_new_path(cr);
    cairo_arc(cr, 120, 100, 30, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 14);
    setColor(cr, hex(0xd8d8e4));
    cairo_stroke(cr);
    // The body starts at y = 98 and is painted after the bow, hiding the bow's ends at y = 100.
    roundedRect(cr, 78, 98, 84, 70, 12);
    paint(cr, vertical(98, 168, hex(0xffe27a), hex(0xe0a000)), kLine, 5);
    circle(cr, 120, 126, 9);
    cairo_rectangle(cr, 116, 126, 8, 22);
    paint(cr, solid(kLine));
}

// step runs from 0 to 3 and is the number of bars lit; on selects the highlighted colours. The
// picture is 150 x 110.
void volumeStep(cairo_t* cr, int step, bool on) {
    roundedRect(cr, 6, 6, 138, 98, 22);
    paint(cr, on ? vertical(6, 104, hex(0xffb0d0), hex(0xff6fa8)) : solid(hex(0xf0eef4)), on ? kWhite : hex(0xc8c4d4),
          6);
    for (int i = 0; i < 3; ++i) {
        // The bars are 20, 38 and 56 high and share a bottom edge at y = 84, because the height is
        // subtracted from it. With step = 2 the first two are lit and the third stays dim.
        double bh = 20 + i * 18;
        roundedRect(cr, 38 + i * 28, 84 - bh, 18, bh, 5);
        bool filled = i < step;
        paint(cr, solid(filled ? (on ? kWhite : hex(0x9a94b0)) : (on ? hex(0xffffff, 0.35) : hex(0xdcd8e4))));
    }
    // At step 0 no bar is lit, and a slash across them marks the muted state.
    if (step == 0) {
        cairo_move_to(cr, 40, 30);
        cairo_line_to(cr, 110, 90);
        cairo_set_line_width(cr, 8);
        setColor(cr, on ? kWhite : hex(0x9a94b0));
        cairo_stroke(cr);
    }
}

// language picks both the label and the Lang value used to draw it, so the order of names must
// agree with the order of Lang. The index is not checked and must lie between 0 and 3.
void languageButton(cairo_t* cr, int language, bool on) {
    roundedRect(cr, 6, 6, 288, 98, 26);
    paint(cr, on ? vertical(6, 104, hex(0x8fd0ff), hex(0x3aa0ff)) : solid(hex(0xf0eef4)), on ? kWhite : hex(0xc8c4d4),
          6);
    const char* names[] = {"日本語", "English", "简体中文", "繁體中文"};
    TextStyle t;
    t.size = 42;
    t.lang = Lang(language);
    t.color = on ? kWhite : hex(0x6a6480);
    drawText(cr, names[language], 150, 55, t);
}

}  // namespace

// Only records the jobs; drawing happens when a job's draw function is called. The drawers use
// fixed coordinates, so a size given here must change together with the drawer it belongs to.
void addInterfaceJobs(Jobs& jobs) {
    jobs.push_back({paths::kStarLight, 96, 96, [](cairo_t* cr) { starPicture(cr, true); }});
    jobs.push_back({paths::kStarBlack, 96, 96, [](cairo_t* cr) { starPicture(cr, false); }});
    jobs.push_back({paths::kClearMark, 220, 130, clearMark});
    // The lambdas hold string_views by value. These point to string literals, so they stay valid
    // however late the job runs.
    for (auto d : paths::kDifficulties)
        jobs.push_back({paths::difficultyTab(d), 300, 120, [d](cairo_t* cr) { tab(cr, d); }});
    // The size appears twice, once for the picture and once for the pill, and the two must agree.
    for (auto c : paths::kButtonColors)
        jobs.push_back({paths::button(c), 420, 140, [c](cairo_t* cr) { pillButton(cr, 420, 140, buttonColor(c)); }});
    for (auto name : paths::kIcons)
        jobs.push_back({paths::icon(name), 128, 136, [name](cairo_t* cr) { iconButton(cr, name); }});
    jobs.push_back({paths::kPopupPanel, 920, 1240, [](cairo_t* cr) { panel(cr, 920, 1240, hex(0xff8fc0), 60); }});
    jobs.push_back({paths::kSmallPanel, 800, 520, [](cairo_t* cr) { panel(cr, 800, 520, hex(0xff8fc0), 50); }});
    jobs.push_back({paths::kRowPanel, 960, 190, [](cairo_t* cr) { panel(cr, 960, 190, hex(0x8fc0ff), 40); }});
    jobs.push_back({paths::kSongButton, 960, 240, [](cairo_t* cr) { panel(cr, 960, 240, hex(0xffb0d0), 40); }});
    jobs.push_back({paths::kNamePanel, 560, 110, [](cairo_t* cr) { panel(cr, 560, 110, hex(0xffc028), 30); }});
    // The coin's centre at y = 58 is the middle of the panel's body, which covers 16 to 100, not
    // the middle of the 120-high picture.
    jobs.push_back({paths::kMoneyPanel, 480, 120, [](cairo_t* cr) {
                        panel(cr, 480, 120, hex(0xffc028), 40);
                        circle(cr, 70, 58, 30);
                        paint(cr, radial(62, 50, 36, hex(0xfff6b0), hex(0xe8a800)), hex(0xa07000), 4);
                    }});
    jobs.push_back({paths::kTileFrame, 240, 240, tileFrame});
    jobs.push_back({paths::kSelectedFrame, 240, 240, selectedFrame});
    jobs.push_back({paths::kUnSelected, 240, 240, unSelected});
    jobs.push_back({paths::kRock, 240, 240, rock});
    // cairo_paint covers the whole surface, so no path is needed.
    jobs.push_back({paths::kDim, 1080, 1920, [](cairo_t* cr) {
                        setColor(cr, hex(0x0a0614));
                        cairo_paint(cr);
                    }});
    for (int step = 0; step < paths::kVolumeSteps; ++step)
        for (bool on : {false, true})
            jobs.push_back(
                {paths::volumeStep(step, on), 150, 110, [step, on](cairo_t* cr) { volumeStep(cr, step, on); }});
    // The bound of 4 matches the four labels in languageButton; a higher one would read past them.
    for (int language = 0; language < 4; ++language)
        for (bool on : {false, true})
            jobs.push_back({paths::languageButton(language, on), 300, 110,
                            [language, on](cairo_t* cr) { languageButton(cr, language, on); }});
}

}  // namespace content::art
