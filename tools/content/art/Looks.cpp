/*
 * Builds the costume descriptions that the drawing code reads, from one shared helper that fills
 * in the common parts. Outfit costumes sit in a table that is made on the first request and kept
 * for the rest of the run, so callers get a reference to a shared, constant entry. House-grade
 * costumes are built anew on each call and returned by value. Details that the helper does not
 * take as arguments, such as glasses, patches or other shoes, are set afterwards.
 */
#include "art/Looks.h"

#include <array>

namespace content::art {

namespace {

// The eye and shoe colours are the same for each look made here, and callers overwrite the shoes
// where needed. The colours are all plain integers, so swapping two of them still compiles.
Look make(HairStyle style, std::uint32_t hair, Garment garment, std::uint32_t main, std::uint32_t accent,
          std::uint32_t under, Headwear headwear, std::uint32_t headwearColor, Prop prop) {
    Look look;
    look.hairStyle = style;
    look.hair = hex(hair);
    look.eyes = hex(0x8a4ad8);
    look.garment = garment;
    look.main = hex(main);
    look.accent = hex(accent);
    look.under = hex(under);
    look.shoes = hex(0xd94a6a);
    look.headwear = headwear;
    look.headwearColor = hex(headwearColor);
    look.prop = prop;
    return look;
}

// The position in this table is the outfit number, so entries must not be reordered without also
// changing the indices set below.
std::array<Look, 11> buildOutfits() {
    const std::uint32_t hair = 0xf2a65a;  // her own honey-brown hair
    std::array<Look, 11> looks{
        make(HairStyle::TwinTails, hair, Garment::Dress, 0xff8fc0, 0xffe066, 0xffffff, Headwear::Ribbon, 0xff5fa0,
             Prop::Microphone),
        make(HairStyle::Ponytail, hair, Garment::LabCoat, 0xffffff, 0x3aa0ff, 0x6fa8dc, Headwear::None, 0, Prop::Flask),
        make(HairStyle::Long, hair, Garment::Apron, 0x7ccf7c, 0xff6f91, 0xfff3c4, Headwear::FlowerCrown, 0,
             Prop::Bouquet),
        make(HairStyle::TwinTails, hair, Garment::Smock, 0x8fd0ff, 0xff6f6f, 0xffffff, Headwear::KinderHat, 0xffd93d,
             Prop::Balloon),
        make(HairStyle::Bob, hair, Garment::Apron, 0xfff1dc, 0xd9884a, 0xc98b5a, Headwear::Beret, 0xd9884a,
             Prop::Bread),
        make(HairStyle::Ponytail, hair, Garment::Uniform, 0x2f4a8a, 0x3a6ad8, 0xffffff, Headwear::PoliceCap, 0x2f4a8a,
             Prop::Baton),
        make(HairStyle::TwinTails, hair, Garment::Apron, 0xffb3c6, 0xffffff, 0xfff7e0, Headwear::CatEars, 0xf2a65a,
             Prop::Puppy),
        make(HairStyle::Bun, hair, Garment::SalonApron, 0x3a3a4a, 0xff8fc0, 0x2a2a34, Headwear::None, 0,
             Prop::Scissors),
        make(HairStyle::Bob, hair, Garment::Nurse, 0xffc2d6, 0xff5f8a, 0xffffff, Headwear::NurseCap, 0xff5f8a,
             Prop::Syringe),
        make(HairStyle::Ponytail, hair, Garment::ChefJacket, 0xffffff, 0xe23a3a, 0x3a3a4a, Headwear::ChefHat, 0xffffff,
             Prop::Pan),
        make(HairStyle::Ponytail, hair, Garment::Jersey, 0xffffff, 0xe2343a, 0xffffff, Headwear::BaseballCap, 0xe2343a,
             Prop::Bat),
    };
    // These indices refer to the table above: 1 is the lab coat, 5 the police uniform, 9 the chef
    // and 10 the baseball jersey.
    looks[1].glasses = true;
    looks[5].shoes = hex(0x2a2a34);
    looks[9].shoes = hex(0x2a2a34);
    looks[10].shoes = hex(0x3a3a9a);
    return looks;
}

}  // namespace

// The reference stays valid until the program ends. A number outside 0 to 10, negative ones
// included, makes at() throw std::out_of_range.
const Look& outfitLook(int outfit) {
    static const std::array<Look, 11> looks = buildOutfits();
    return looks.at(outfit);
}

Look gradeLook(int grade) {
    // The same hair colour as in buildOutfits, written a second time, so change both together.
    const std::uint32_t hair = 0xf2a65a;
    switch (grade) {
        case 0: {
            Look look = make(HairStyle::Bob, hair, Garment::Tee, 0xb8b0a0, 0x8fb8d8, 0x7a6a5a, Headwear::Kerchief,
                             0x9a8a7a, Prop::None);
            look.patches = true;
            look.shoes = hex(0x8a7a6a);
            return look;
        }
        case 1:
            return make(HairStyle::Ponytail, hair, Garment::Dress, 0x8fd0ff, 0xffd34d, 0xffffff, Headwear::Ribbon,
                        0x3aa0ff, Prop::None);
        case 2:
            return make(HairStyle::Long, hair, Garment::Dress, 0xc59bff, 0xffd34d, 0xffffff, Headwear::Tiara, 0,
                        Prop::None);
        // Grade 3 lands here, and so does a number outside 0 to 3.
        default:
            return make(HairStyle::Long, hair, Garment::Gown, 0xffd34d, 0xffffff, 0xffffff, Headwear::Tiara, 0,
                        Prop::Coin);
    }
}

}  // namespace content::art
