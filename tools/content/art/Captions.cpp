// Caption images in the four language folders, and the loading illustration of each language
// (its tips are captions of their own, shown under it).
#include <string>

#include "art/CaptionTexts.h"
#include "art/Girl.h"
#include "art/Jobs.h"
#include "art/Looks.h"
#include "art/Paths.h"
#include "art/Text.h"
#include "common/Catalog.h"

namespace content::art {

namespace {

struct Box {
    int width, height;
};

// Both the surface size in addCaptionJobs and the layout in drawCaption come from here, which
// keeps the text centred on its picture.
Box boxOf(CaptionKind kind) {
    switch (kind) {
        case CaptionKind::Label: return {400, 110};
        case CaptionKind::Title: return {820, 160};
        case CaptionKind::Subtitle: return {900, 80};
        case CaptionKind::Message: return {900, 150};
        case CaptionKind::Body: return {900, 560};
        case CaptionKind::Plate: return {600, 120};
        case CaptionKind::Tip: return {840, 130};
    }
    // Reached only by a value outside the enumerators, as each of them returns above. Leaving out
    // a default label lets compilers warn about a new kind that has no size.
    return {400, 110};
}

void drawCaption(cairo_t* cr, const Caption& caption, Lang lang) {
    const Box box = boxOf(caption.kind);
    // The number behind lang is the index into the texts, so Lang has to keep the order of
    // Caption::text.
    const std::string text(caption.text[int(lang)]);
    TextStyle style;
    style.lang = lang;
    switch (caption.kind) {
        case CaptionKind::Label:
            style.size = 64;
            style.color = hex(0xffffff);
            style.outline = hex(0xb02a62);
            style.outlineWidth = 6;
            break;
        case CaptionKind::Title:
            style.size = 96;
            style.color = hex(0xff4f8e);
            style.outline = hex(0xffffff);
            style.outlineWidth = 9;
            break;
        case CaptionKind::Subtitle:
            style.size = 54;
            style.color = hex(0x5a3246);
            break;
        case CaptionKind::Message:
            style.size = 60;
            style.color = hex(0x4a3a4a);
            style.outline = hex(0xffffff);
            style.outlineWidth = 6;
            style.maxWidth = box.width;
            break;
        case CaptionKind::Body:
            style.size = 46;
            style.bold = false;
            style.color = hex(0x4a3a4a);
            style.maxWidth = box.width;
            style.lineSpacing = 1.25;
            break;
        case CaptionKind::Plate:
            // The radius of 54 is half the plate's height of 120 - 12 = 108, which makes both ends
            // fully round.
            roundedRect(cr, 6, 6, box.width - 12, box.height - 12, 54);
            paint(cr, vertical(6, box.height - 6, hex(0xfff4d8), hex(0xffd890)), hex(0xc0803a), 8);
            style.size = 56;
            style.color = hex(0x6a3a1a);
            break;
        case CaptionKind::Tip:
            style.size = 48;
            style.color = hex(0xb02a62);
            style.maxWidth = box.width;
            break;
    }
    // A plate needs the wider margin to keep its text away from the round ends: 600 - 80 leaves
    // 520 pixels, while a label gets 400 - 20 = 380.
    const double margin = caption.kind == CaptionKind::Plate ? 40 : 10;
    style = fitText(cr, text, style, box.width - 2 * margin, box.height - 12);
    drawText(cr, text, box.width / 2.0, box.height / 2.0, style);
}

void loadingIllustration(cairo_t* cr, Lang lang) {
    roundedRect(cr, 20, 20, 860, 860, 80);
    paint(cr, vertical(20, 880, hex(0xfff8fc), hex(0xffe0ee)), hex(0xff8fc0), 12);
    // Hearts along the top and, mirrored, the bottom of the card.
    for (int i = 0; i < 8; ++i)
        for (double y : {90.0 + (i % 2) * 30, 810.0 - (i % 2) * 30}) {
            // Even hearts sit at y = 90 and 810, odd ones at 120 and 780; each pair adds up to
            // 900, the card's height, which gives the mirroring.
            heart(cr, 110 + i * 100, y, 20);
            paint(cr, solid(hex(0xffc0d8)));
        }
    // One outfit number per language, picked by the language's index, so another language needs
    // another entry here.
    const int outfits[] = {0, 9, 6, 2};
    drawGirl(cr, outfitLook(outfits[int(lang)]), Face::Grin, 250, 150, 0.62);
}

}  // namespace

// The index l selects the folder and is also cast to Lang, so kLanguageFolders and Lang must list
// the languages in the same order.
void addCaptionJobs(Jobs& jobs) {
    for (int l = 0; l < int(kLanguageFolders.size()); ++l) {
        const Lang lang = Lang(l);
        for (const Caption& caption : captions()) {
            const Box box = boxOf(caption.kind);
            // The closure copies lang, a local of this loop, and refers to the caption in its
            // lasting table.
            jobs.push_back({paths::caption(kLanguageFolders[l], caption.name), box.width, box.height,
                            [&caption, lang](cairo_t* cr) { drawCaption(cr, caption, lang); }});
        }
        jobs.push_back({paths::caption(kLanguageFolders[l], paths::kLoadingIllustration), 900, 900,
                        [lang](cairo_t* cr) { loadingIllustration(cr, lang); }});
    }
}

}  // namespace content::art
