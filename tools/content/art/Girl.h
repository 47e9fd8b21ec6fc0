#pragma once
// The heroine as a chibi figure: big head, big eyes, a costume with its
// headwear and the prop she holds.
#include <cairo.h>

#include "art/Draw.h"

namespace content::art {

enum class HairStyle { TwinTails, Ponytail, Long, Bob, Bun };
enum class Headwear {
    None,
    Ribbon,
    FlowerCrown,
    KinderHat,
    Beret,
    PoliceCap,
    CatEars,
    NurseCap,
    ChefHat,
    BaseballCap,
    Tiara,
    Kerchief
};
enum class Garment { Dress, LabCoat, Apron, Smock, Uniform, Nurse, ChefJacket, Jersey, SalonApron, Tee, Gown };
enum class Prop {
    None,
    Microphone,
    Flask,
    Bouquet,
    Balloon,
    Bread,
    Baton,
    Puppy,
    Scissors,
    Syringe,
    Pan,
    Bat,
    Coin,
    Umbrella,
    Fan
};
enum class Face { Smile, Grin, Surprised, Sad, Wink, Sleepy, Determined };

struct Look {
    HairStyle hairStyle = HairStyle::TwinTails;
    Rgb hair;
    Rgb eyes;
    Garment garment = Garment::Dress;
    Rgb main;    // top and skirt
    Rgb accent;  // trims, ties, buttons
    Rgb under;   // shirt under a coat, or the apron's dress
    Rgb shoes;
    Headwear headwear = Headwear::None;
    Rgb headwearColor;
    Prop prop = Prop::None;
    bool glasses = false;
    bool patches = false;  // mended clothes
};

// Draws the whole girl in a 600 x 900 design box, placed with its top-left
// corner at (x, y) and scaled by scale.
void drawGirl(cairo_t* cr, const Look& look, Face face, double x, double y, double scale);

// Draws only the parts above the waist, for busts and thumbnails (same box).
void drawGirlBust(cairo_t* cr, const Look& look, Face face, double x, double y, double scale);

// A prop on its own, centred at (cx, cy), about size pixels tall.
void drawProp(cairo_t* cr, Prop prop, double cx, double cy, double size);

// Parts, in the design box of drawGirl.
void drawHairBack(cairo_t* cr, const Look& look);
void drawHairFront(cairo_t* cr, const Look& look);
void drawFace(cairo_t* cr, const Look& look, Face face);
void drawHeadwear(cairo_t* cr, const Look& look);
void drawBody(cairo_t* cr, const Look& look, bool legs);

extern const Rgb kSkin;
extern const Rgb kInk;  // outline colour

}  // namespace content::art
