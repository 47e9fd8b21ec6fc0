#pragma once
// Pieces of scenery shared by backdrops, covers and comics.
#include <cairo.h>

#include "art/Draw.h"

namespace content::art {

void sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);
void clouds(cairo_t* cr, double w, double h, int count, unsigned seed, double alpha = 0.9);
void starfield(cairo_t* cr, double w, double h, int count, unsigned seed);
void ground(cairo_t* cr, double w, double h, double y, Rgb top, Rgb bottom);
void tree(cairo_t* cr, double x, double groundY, double size, Rgb leaves);
void bush(cairo_t* cr, double x, double y, double size, Rgb leaves);
void flowerSpot(cairo_t* cr, double x, double y, double r, Rgb petals);

// A box seen slightly from above: front face, side face and top.
void box3d(cairo_t* cr, double x, double y, double w, double h, double depth, Rgb color);

struct HouseShape {
    double x, y, w, h;  // the walls
    Rgb wall, roof, trim;
    double roofHeight;
    int floors = 1, windowsPerFloor = 2;
    bool door = true;
};
// A house front with a gable roof, windows on every floor and a door.
void houseFront(cairo_t* cr, const HouseShape& shape);
void window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, bool lit);

}  // namespace content::art
