#pragma once
// Pieces of a layout: world objects drawn with a sprite, and UI pieces placed
// by the centre and size of a layout box ({"center": [x, y], "size": [w, h]})
// in the parent's rectangle.
#include "game/play/ResultSheet.h"
#include "layouts/LayoutData.h"
#include "layouts/SceneData.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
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
// A button drawn with a picture, and its pressed picture when given.
bp::Button& AddButton(const char* name, bp::Object& parent, const Json& box, SpritePtr normal, SpritePtr pressed);
// A caption centred on a button.
void AddButtonCaption(bp::Button& button, const Json& size, SpritePtr caption);
// A bold, centred, single-line text in the screen's language.
bp::Text& AddText(const char* name, bp::Object& parent, const Json& box, float fontSize, const LayoutData& data);

// The result panel of a performance under the canvas, the same for the play
// screen and the bonus stage, laid out by the one document "data/result":
// the dim screen, the panel popping in by its "popIn", its title caption, the
// five rows by "rows" (hits, misses, avoidances, longest combo, earnings, one
// to each band of the panel's picture) and the two ways on by "toHome" and
// "toSongList": home, and home opening on the song list.
ResultSheet AddResultSheet(bp::Object& canvas, const LayoutData& data, const char* titleCaption);

}  // namespace layouts
