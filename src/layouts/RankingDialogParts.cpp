// The pieces of the ranking dialog that are cloned: the list row, the icon
// button and the loading indicator.
#include <algorithm>

#include "game/online/IconChangeButton.h"
#include "game/online/IconChangeDialog.h"
#include "game/online/RankingItem.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/RankingDialogParts.h"
#include "layouts/SceneData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace layouts::ranking {

// Size and colour come from "row" whatever the box is, so the own row and its name input change
// together with the list rows.
bp::Text& AddRowText(const char* name, bp::Object& parent, const Json& box, const LayoutData& data) {
    bp::Text& text = AddText(name, parent, box, data.number({"row", "fontSize"}), data);
    text.color = data.color({"row", "textColor"});
    return text;
}

// Serves as the hidden prototype and as the template of the list's rows. The badge, icon, outfit
// and house start without a picture; the RankingItem gets pointers to them so they can be filled
// for each entry.
bp::Object& BuildRow(bp::Object* parent, const LayoutData& data) {
    bp::Object& row = bp::Object::create("Row", parent);
    auto& rect = row.add<bp::RectTransform>();
    // Anchored and pivoted at the top centre, so a row's position is that of its top edge below
    // the content's top: y = -200 puts the edge 200 units down, whatever the row's height.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = data.vec({"row", "size"});
    auto& panel = row.add<bp::Image>();
    panel.sprite = data.sprite({"ui", "panels", "row"});
    panel.raycastTarget = false;

    auto& item = row.add<RankingItem>();
    item.start = &AddImage("Badge", row, data.box({"row", "badge"}), nullptr);
    item.ranking = &AddRowText("Rank", row, data.box({"row", "rank"}), data);
    item.face = &AddImage("Icon", row, data.box({"row", "icon"}), nullptr);
    item.userName = &AddRowText("Name", row, data.box({"row", "name"}), data);
    item.score = &AddRowText("Score", row, data.box({"row", "score"}), data);
    item.costume = &AddImage("Costume", row, data.box({"row", "costume"}), nullptr);
    item.background = &AddImage("House", row, data.box({"row", "house"}), nullptr);
    return row;
}

// Creates no button yet; it stores a template that makes one per call. The grid values are read
// now and captured by copy, the size as a Json value too, because the template outlives the data
// passed in.
void SetUpIconPage(IconChangeDialog& page, bp::Object& grid, const LayoutData& data) {
    page.iconButtonParent = grid.ref();
    // The column count is a divisor below, so 0 or a negative number in the data is raised to 1,
    // which gives a single column.
    const int columns = std::max(1, static_cast<int>(data.number({"iconGrid", "columns"})));
    const bp::Vec2 first = data.vec({"iconGrid", "first"});
    const bp::Vec2 step = data.vec({"iconGrid", "step"});
    const Json size = data.pair({"iconGrid", "size"});
    page.iconChangeButton = bp::Template("IconButton", [first, step, size, columns](bp::Object* parent) -> bp::Object& {
        // The number of children before this button is added is its index, so it must be read
        // before AddImage. With 4 columns the sixth button has index 5, hence column 1 and row 1:
        // one step right and one step on from the first cell. Any other child of the grid would
        // use up a cell.
        const int index = static_cast<int>(parent->children().size());
        const bp::Vec2 at{first.x + step.x * static_cast<float>(index % columns),
                          first.y + step.y * static_cast<float>(index / columns)};
        bp::Image& image = AddImage("IconButton", *parent, {{"center", {at.x, at.y}}, {"size", size}}, nullptr);
        image.raycastTarget = true;
        bp::Button& button = image.object().add<bp::Button>();
        auto& icon = image.object().add<IconChangeButton>();
        icon.iconImage = &image;
        button.onClick.add([icon = bp::Ref<IconChangeButton>(&icon)] {
            if (icon) icon->OnTapIcon();
        });
        return image.object();
    });
}

// Reads the data itself because it is built apart from the dialog, on its own canvas with its own
// sorting order.
bp::Object& BuildServerLoading() {
    const LayoutData data = LayoutData::Read("data/ranking");
    bp::Object& root = bp::Object::create("ServerLoading");
    auto& canvas = root.add<bp::Canvas>();
    canvas.sortingOrder = static_cast<int>(data.number({"loading", "sortingOrder"}));
    root.add<bp::CanvasScaler>().referenceResolution = data.vec({"canvas", "referenceResolution"});
    root.add<bp::GraphicRaycaster>();
    root.add<bp::RectTransform>();
    // Half of this size is the indicator's centre. SafeLayout sizes its frame by
    // Screen::kReferenceSize, so this is the middle only while the two sizes agree.
    const bp::Vec2 reference = data.vec({"canvas", "referenceResolution"});
    bp::Object& layout = SafeLayout(root);
    AddImage("Indicator", layout,
             {{"center", {reference.x / 2, reference.y / 2}}, {"size", data.pair({"loading", "size"})}},
             data.sprite({"ranking", "serverLoading"}));
    AddImage("Caption", layout,
             {{"center", data.pair({"loading", "captionCenter"})}, {"size", data.pair({"loading", "captionSize"})}},
             data.caption("connecting"));
    return root;
}

}  // namespace layouts::ranking
