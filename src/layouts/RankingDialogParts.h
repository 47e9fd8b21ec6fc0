#pragma once
// The cloned pieces of the ranking dialog, built from data/ranking.
#include "layouts/LayoutData.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class IconChangeDialog;

namespace layouts::ranking {

// A text of a ranking row, in the row's size and colour.
bp::Text& AddRowText(const char* name, bp::Object& parent, const Json& box, const LayoutData& data);
// The list's item: one row with badge, rank, icon, name, earnings, outfit and house.
bp::Object& BuildRow(bp::Object* parent, const LayoutData& data);
// The icon page's button template; a button takes its grid cell from its place among its siblings.
void SetUpIconPage(IconChangeDialog& page, bp::Object& grid, const LayoutData& data);
bp::Object& BuildServerLoading();

}  // namespace layouts::ranking
