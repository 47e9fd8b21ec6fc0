// The ranking dialog over a dim screen: header, title, three tabs, the own
// row with the name input, the recycled ranking list, the icon page, the
// error notice and the close button.
#include "layouts/RankingDialog.h"

#include <string>

#include "game/online/DialogRanking.h"
#include "game/online/IconChangeDialog.h"
#include "game/online/ItemControllerLimited.h"
#include "game/online/RankingDialogPaths.h"
#include "game/online/RankingItem.h"
#include "game/online/ServerConnection.h"
#include "game/widgets/InfiniteScroll.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/RankingDialogParts.h"
#include "layouts/SceneData.h"
#include "platform/core/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace layouts {
namespace {

// Makes the button from its box first, then hands it to AddButtonCaption with a separate caption
// size, so one caption size can serve buttons with different boxes, as the three tabs do.
bp::Button& AddCaptionedButton(const char* name, bp::Object& parent, const Json& box, SpritePtr picture,
                               SpritePtr caption, const Json& captionSize) {
    bp::Button& button = AddButton(name, parent, box, std::move(picture), nullptr);
    AddButtonCaption(button, captionSize, std::move(caption));
    return button;
}

// Each call makes a new list, which its holders then share as const through the shared_ptr. The
// name picks the sprite list under "ranking", so "icons" reads ranking/icons.
std::shared_ptr<const ImageListSetting> ImageList(const LayoutData& data, const char* name) {
    auto list = std::make_shared<ImageListSetting>();
    list->iconList = data.spriteList({"ranking", name});
    return list;
}

// Ties a click to a method of the target. Target is deduced from both the object and the method
// pointer, so the two must name the same class: a method inherited from a base does not match. The
// method must be non-const, take nothing and return nothing.
template <class Target>
void Bind(bp::Button& button, Target& target, void (Target::*operation)()) {
    // Holds a Ref, not the plain reference, and tests it on each click, so a click that finds the
    // target gone does nothing.
    button.onClick.add([target = bp::Ref<Target>(&target), operation] {
        if (target) (target.get()->*operation)();
    });
}

// Takes the rank, icon, score, costume and house boxes from the same "row" data as BuildRow, so
// moving one there moves it in the list and here alike. What differs is the name, which is an
// input field with its own box and goes to myName, and the badge, which this row does not build.
void BuildOwnRow(DialogRanking& dialog, bp::Object& page, const LayoutData& data) {
    bp::Image& panel = AddImage("MyRanking", page, data.box({"ownRow"}), data.sprite({"ui", "panels", "row"}));
    panel.preserveAspect = false;
    bp::Object& row = panel.object();
    auto& own = row.add<RankingItem>();
    own.ranking = &ranking::AddRowText("Rank", row, data.box({"row", "rank"}), data);
    own.face = &AddImage("Icon", row, data.box({"row", "icon"}), nullptr);
    own.score = &ranking::AddRowText("Score", row, data.box({"row", "score"}), data);
    own.costume = &AddImage("Costume", row, data.box({"row", "costume"}), nullptr);
    own.background = &AddImage("House", row, data.box({"row", "house"}), nullptr);

    bp::Image& field = AddImage("NameInput", row, data.box({"ownName"}), data.sprite({"ui", "panels", "namePlate"}));
    field.preserveAspect = false;
    // The plate is what a tap on the field hits, so it has to take raycasts for the input to be
    // reached.
    field.raycastTarget = true;
    auto& input = field.object().add<bp::InputField>();
    input.targetGraphic = &field;
    input.characterLimit = static_cast<int>(data.number({"ownNameCharacterLimit"}));
    const bp::Vec2 size = data.vec({"ownName", "size"});
    // Boxes count from a corner of the parent, not from its middle, so half the size as centre
    // makes the text cover the field: a field of 300 by 60 gives the centre 150, 30.
    bp::Text& text = ranking::AddRowText("Text", field.object(),
                                         {{"center", {size.x / 2, size.y / 2}}, {"size", {size.x, size.y}}}, data);
    input.textComponent = &text;
    const bp::Vec2 caretSize = data.vec({"ownNameCaret", "size"});
    // Starts at the left edge (x 0), halfway up the text. Only the image is disabled, not its
    // object, and the input is given the pointer to show it with.
    bp::Image& caret =
        AddImage("Caret", text.object(), {{"center", {0, size.y / 2}}, {"size", {caretSize.x, caretSize.y}}}, nullptr);
    caret.color = text.color;
    caret.setEnabled(false);
    input.caret = &caret;
    input.caretBlinkSeconds = data.number({"ownNameCaret", "blinkSeconds"});
    own.myName = &input;
    // The new text that the event passes is ignored: ChangeUserName is called without it. The
    // handler is added once myName is set, so the row already knows its input when a change
    // arrives.
    input.onValueChanged.add([own = bp::Ref<RankingItem>(&own)](const std::string&) {
        if (own) own->ChangeUserName();
    });
    dialog.myselfRannkingObj = &own;
}

// Builds the scroll view around one content object that carries both the InfiniteScroll and the
// ItemControllerLimited. It copies the three picture lists from the dialog, so it must run after
// BuildRankingDialog has set them; run earlier, it would pass on unset lists.
void BuildList(DialogRanking& dialog, bp::Object& page, const LayoutData& data) {
    bp::Object& view = Place("ScrollView", page, data.box({"list"}));
    auto& scroll = view.add<bp::ScrollRect>();
    bp::Object& content = bp::Object::create("Content", &view);
    auto& rect = content.add<bp::RectTransform>();
    // Anchors and pivot at the top centre keep the top edge in place while the height changes, so
    // the content grows downwards from its starting height of 0.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
    rect.sizeDelta = {data.vec({"list", "size"}).x, 0};
    scroll.content = &rect;

    auto& list = content.add<InfiniteScroll>();
    list.instantateItemCount = static_cast<int>(data.number({"itemCount"}));
    // The prototype and the template's rows come from the same BuildRow, so they cannot differ in
    // size or parts. The prototype sits under the content itself and is made inactive so that it
    // does not show as an entry.
    bp::Object& prototype = ranking::BuildRow(&content, data);
    prototype.setActive(false);
    list.itemPrototype = prototype.get<bp::RectTransform>();
    // Captures the layout data by value because rows can be made after BuildRankingDialog has
    // returned and its local data is gone; a captured reference would dangle.
    list.itemTemplate = bp::Template(
        "RankingRow", [data](bp::Object* parent) -> bp::Object& { return ranking::BuildRow(parent, data); });
    auto& items = content.add<ItemControllerLimited>();
    items.iconList = dialog.rankingIconList;
    items.rankingCostumeList = dialog.rankingCostumeList;
    items.rankingBackgroundList = dialog.rankingBackgroundList;
    items.startList = ImageList(data, "badges");
    dialog.scrollParent = &rect;
    dialog.itemControllerLimited = &items;
}

// Links each tab both ways: the tap calls the dialog's method, and the dialog keeps a pointer to
// the button. A new tab needs both links.
void BuildTabs(DialogRanking& dialog, bp::Object& panel, const LayoutData& data) {
    const Json& captionSize = data.pair({"tabs", "captionSize"});
    const auto picture = data.sprite({"ui", "buttons", "yellow"});
    bp::Button& today =
        AddCaptionedButton("TodayTab", panel, data.box({"tabs", "today"}), picture, data.caption("today"), captionSize);
    bp::Button& yesterday = AddCaptionedButton("YesterdayTab", panel, data.box({"tabs", "yesterday"}), picture,
                                               data.caption("yesterday"), captionSize);
    bp::Button& all =
        AddCaptionedButton("AllTab", panel, data.box({"tabs", "all"}), picture, data.caption("allTime"), captionSize);
    Bind(today, dialog, &DialogRanking::OnTapTodayBottun);
    Bind(yesterday, dialog, &DialogRanking::OnTapYesterdayBottun);
    Bind(all, dialog, &DialogRanking::OnTapAllBottun);
    dialog.todayButton = &today;
    dialog.yesterdayButton = &yesterday;
    dialog.alldayButton = &all;
}

// Uses the same "page" box as the ranking page, so the two lie in the same place and this one
// starts inactive. It needs the dialog's rankingIconList to be set already. The grid is left empty
// here; its buttons come from the template that SetUpIconPage stores.
void BuildIconPage(DialogRanking& dialog, bp::Object& panel, const LayoutData& data) {
    bp::Object& page = Place("IconPage", panel, data.box({"page"}));
    auto& icons = page.add<IconChangeDialog>();
    icons.rankingIconList = dialog.rankingIconList;
    bp::Object& grid = bp::Object::create("Icons", &page);
    // The grid covers the page, so the cell places in the data are measured over the whole page.
    grid.add<bp::RectTransform>().stretch();
    ranking::SetUpIconPage(icons, grid, data);
    Bind(AddCaptionedButton("Back", page, data.box({"iconBack"}), data.sprite({"ui", "buttons", "blue"}),
                            data.caption("back"), data.pair({"changeIconCaptionSize"})),
         dialog, &DialogRanking::BackToRanking);
    page.setActive(false);
    dialog.iconListDialog = &icons;
}

// Builds from the outside in, and the order matters: the picture lists are set before BuildList
// and BuildIconPage copy them, and titleSpriteRanking before the header shows it. The dim picture
// stays on the full-screen root, while the panel and its controls go in the safe layout.
bp::Object& BuildRankingDialog() {
    const LayoutData data = LayoutData::Read("data/ranking");
    bp::Object& root = bp::Object::create("RankingDialog");
    auto& canvas = root.add<bp::Canvas>();
    canvas.sortingOrder = static_cast<int>(data.number({"canvas", "sortingOrder"}));
    root.add<bp::CanvasScaler>().referenceResolution = data.vec({"canvas", "referenceResolution"});
    root.add<bp::GraphicRaycaster>();
    root.add<bp::RectTransform>();
    root.add<ServerConnection>();
    auto& dialog = root.add<DialogRanking>();
    dialog.rankingIconList = ImageList(data, "icons");
    dialog.rankingCostumeList = ImageList(data, "costumes");
    dialog.rankingBackgroundList = ImageList(data, "houses");

    // The dim screen takes the touches meant for the screen behind.
    bp::Image& dim = StretchedImage("Dim", root, data.sprite({"ui", "dim"}));
    // A white tint keeps the picture's own colours, so only the alpha from the data changes how
    // strongly it dims.
    dim.color = bp::Color::white().withAlpha(data.number({"dimAlpha"}));
    bp::Image& sheet = AddImage("Panel", SafeLayout(root), data.box({"panel"}), data.sprite({"ui", "panels", "popup"}));
    sheet.preserveAspect = false;
    // Touches on bare parts of the panel stop here and do not pass to what lies behind it.
    sheet.raycastTarget = true;
    bp::Object& panel = sheet.object();

    dialog.titleSpriteRanking = data.caption("rankingTitle");
    dialog.titleSpriteIcon = data.caption("iconTitle");
    dialog.titleImage = &AddImage("Header", panel, data.box({"header"}), dialog.titleSpriteRanking);
    // The dialog opens on today's ranking, so this starts with that caption, named by the dialog's
    // own constant.
    dialog.titleText = &AddImage("Title", panel, data.box({"title"}), data.caption(DialogRanking::TodayTitle.data()));
    BuildTabs(dialog, panel, data);

    bp::Object& page = Place("RankingPage", panel, data.box({"page"}));
    BuildOwnRow(dialog, page, data);
    BuildList(dialog, page, data);
    dialog.scrollRanking = page.ref();
    BuildIconPage(dialog, panel, data);

    // A child of the ranking page, so it disappears with that page when the icon page is shown. It
    // is added after the list in order to draw over it.
    bp::Image& error = AddImage("Error", page, data.box({"error"}), data.sprite({"ui", "panels", "small"}));
    error.preserveAspect = false;
    const bp::Vec2 errorSize = data.vec({"error", "size"});
    AddImage("Caption", error.object(),
             {{"center", {errorSize.x / 2, errorSize.y / 2}}, {"size", data.pair({"errorCaptionSize"})}},
             data.caption("rankingOffline"));
    error.object().setActive(false);
    dialog.errorObject = error.object().ref();

    // This button and the close button sit on the panel, not on a page, so switching pages does
    // not hide them by itself.
    bp::Button& changeIcon =
        AddCaptionedButton("ChangeIcon", panel, data.box({"changeIcon"}), data.sprite({"ui", "buttons", "pink"}),
                           data.caption("changeIcon"), data.pair({"changeIconCaptionSize"}));
    Bind(changeIcon, dialog, &DialogRanking::ShowIconList);
    dialog.changeIconButton = &changeIcon;
    Bind(AddButton("CloseRanking", panel, data.box({"close"}), data.sprite({"ui", "icons", "close"}), nullptr), dialog,
         &DialogRanking::OnTapCloseButton);
    return root;
}

}  // namespace

// Registers builders, not finished objects: the layout data is read and the objects are made each
// time a builder runs. Both ignore the parent they are given, since each makes a root with its own
// canvas.
void RegisterRankingDialog() {
    bp::Template::registerResource(std::string(RankingDialogPaths::Dialog),
                                   [](bp::Object*) -> bp::Object& { return BuildRankingDialog(); });
    bp::Template::registerResource(std::string(RankingDialogPaths::ServerLoading),
                                   [](bp::Object*) -> bp::Object& { return ranking::BuildServerLoading(); });
}

}  // namespace layouts
