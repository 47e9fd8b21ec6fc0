/*
 * Lays out a list of PNG pictures as a grid of thumbnails with captions and saves the grid as one
 * PNG. The sheet's height comes from the number of paths before anything is drawn; then each
 * picture is loaded, scaled into its cell over a checkerboard and released before the next one. A
 * picture that cannot be read throws at once, so no sheet is written in that case.
 */
#include "art/ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#include "art/Draw.h"
#include "art/Text.h"

namespace content::art {

namespace {

constexpr int kColumns = 20;
constexpr int kCell = 150;
constexpr int kThumb = 118;
constexpr int kLabel = 30;

void checkerboard(cairo_t* cr, double x, double y, double size) {
    const double step = 10;
    // The squares run until they cover the size: for 118 that is 12 squares of 10, ending 2 pixels
    // past the thumbnail area.
    for (int i = 0; i * step < size; ++i)
        for (int j = 0; j * step < size; ++j) {
            setColor(cr, (i + j) % 2 ? hex(0xdddddd) : hex(0xf4f4f4));
            cairo_rectangle(cr, x + i * step, y + j * step, step, step);
            cairo_fill(cr);
        }
}

}  // namespace

void writeContactSheet(const std::filesystem::path& root, const std::vector<std::string>& resourcePaths,
                       const std::filesystem::path& sheet) {
    // Rounds up so that a part-filled row still gets its space: 40 paths give 2 rows, 41 give 3,
    // and an empty list gives 0 rows and a blank strip 10 pixels high.
    const int rows = int((resourcePaths.size() + kColumns - 1) / kColumns);
    const int height = rows * (kCell + kLabel) + 10;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, height);
    cairo_t* cr = cairo_create(surface);
    setColor(cr, hex(0xffffff));
    cairo_paint(cr);
    TextStyle label;
    label.size = 10;
    label.bold = false;
    label.color = hex(0x333333);
    label.lang = Lang::English;
    label.maxWidth = kCell - 6;

    for (std::size_t i = 0; i < resourcePaths.size(); ++i) {
        const double x = double(i % kColumns) * kCell;
        // The division is done on integers before the conversion, which yields a whole row number:
        // index 23 lands in column 3 of row 1, at x = 450, y = 180.
        const double y = double(i / kColumns) * (kCell + kLabel);
        const double tx = x + (kCell - kThumb) / 2.0, ty = y + 8;
        checkerboard(cr, tx, ty, kThumb);
        auto file = (root / (resourcePaths[i] + ".png")).string();
        cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture);
            throw std::runtime_error("contact sheet: cannot read " + file);
        }
        const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        // The smaller ratio keeps the proportions and fits both sides: a 236 by 118 picture gets
        // 0.5, becomes 118 by 59 and is centred with 29.5 above it. Pictures smaller than the
        // thumbnail are enlarged.
        const double scale = std::min(kThumb / w, kThumb / h);
        // Without the save and restore, each picture's shift and scale would add to those of the
        // pictures before it.
        cairo_save(cr);
        cairo_translate(cr, tx + (kThumb - w * scale) / 2, ty + (kThumb - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(picture);
        drawText(cr, resourcePaths[i], x + kCell / 2.0, ty + kThumb + 20, label);
    }
    cairo_destroy(cr);
    // The status is kept until the surface has been released, so a failed write frees it too
    // before throwing.
    auto status = cairo_surface_write_to_png(surface, sheet.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write the contact sheet");
}

}  // namespace content::art
