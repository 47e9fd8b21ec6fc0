#pragma once
// UI pieces placed by the centre and size of a layout box
// ({"center": [x, y], "size": [w, h]}) in the parent's rectangle.
#include "layouts/LayoutData.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace layouts {

bp::Object& Place(const char* name, bp::Object& parent, const Json& box);
// A picture that keeps its aspect and lets touches through.
bp::Image& AddImage(const char* name, bp::Object& parent, const Json& box, SpritePtr sprite);
// A bold, centred, single-line text in the screen's language.
bp::Text& AddText(const char* name, bp::Object& parent, const Json& box, float fontSize, const LayoutData& data);

}  // namespace layouts
