#pragma once
// Pieces of a layout: world objects drawn with a sprite, and UI pieces placed
// by the centre and size of a layout box ({"center": [x, y], "size": [w, h]})
// in the parent's rectangle.
#include <array>

#include "layouts/LayoutData.h"
#include "game/play/Resultdisplay.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace layouts {

// A world object at a position under its parent.
bp::Object& Make(const char* name, bp::Object* parent, bp::Vec2 at = {});
// Draws the object with a picture at a sorting order; a zero size keeps the picture's own.
bp::SpriteRenderer& Draw(bp::Object& object, SpritePtr sprite, int order, bp::Vec2 size);

bp::Object& Place(const char* name, bp::Object& parent, const Json& box);
// A picture that keeps its aspect and lets touches through.
bp::Image& AddImage(const char* name, bp::Object& parent, const Json& box, SpritePtr sprite);
// A bold, centred, single-line text in the screen's language.
bp::Text& AddText(const char* name, bp::Object& parent, const Json& box, float fontSize, const LayoutData& data);

// The result panel of a performance under the canvas: the dim screen, the
// panel popping in by the layout's "animators.resultPanel", and its title
// caption. Returns the panel's display and the sheet the rows go on.
struct ResultPanel {
    Resultdisplay& display;
    bp::Object& sheet;
};
ResultPanel AddResultPanel(bp::Object& canvas, const LayoutData& data, const char* titleCaption);

// The five result rows of a performance on a result sheet, laid out by the
// layout's "result.rows": hits, misses, avoidances, longest combo, earnings.
// Returns their value texts in that order.
std::array<bp::Text*, 5> AddResultRows(bp::Object& sheet, const LayoutData& data);

}  // namespace layouts
