/*
 * Supplies the building blocks that screens are assembled from: placed rects, images, buttons,
 * captions and texts, and the result sheet made out of them. Place is the base of the UI helpers
 * and fixes their coordinates, with boxes measured from the parent's lower left corner. The
 * helpers return references so that callers can adjust the defaults, such as touch handling,
 * proportions and colour.
 */
#include "layouts/LayoutWidgets.h"

#include "game/play/SceneChange.h"
#include "game/scenes/SceneNames.h"
#include "game/songs/SelectMusicScript.h"
#include "layouts/SceneData.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"

namespace layouts {

// Sets a plain transform position and adds no rect, which suits objects drawn with Draw rather
// than UI widgets.
bp::Object& Make(const char* name, bp::Object* parent, bp::Vec2 at) {
    bp::Object& o = bp::Object::create(name, parent);
    o.transform.position = at;
    return o;
}

bp::SpriteRenderer& Draw(bp::Object& object, SpritePtr sprite, int order, bp::Vec2 size) {
    auto& renderer = object.add<bp::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    // The size is applied only if both sides are positive; {2, 0} leaves the renderer's own size
    // untouched.
    if (size.x > 0 && size.y > 0) renderer.size = size;
    return renderer;
}

bp::Object& Place(const char* name, bp::Object& parent, const Json& box) {
    bp::Object& object = bp::Object::create(name, &parent);
    auto& rect = object.add<bp::RectTransform>();
    // With both anchors on one point, sizeDelta is the full size of the rect, which
    // AddButtonCaption relies on. The anchors are set before the position because that is measured
    // from them.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.sizeDelta = VecAt(box.at("size"));
    rect.setAnchoredPosition(VecAt(box.at("center")));
    return object;
}

bp::Image& AddImage(const char* name, bp::Object& parent, const Json& box, SpritePtr sprite) {
    auto& image = Place(name, parent, box).add<bp::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    // Images are decoration by default and let touches through to what lies beneath; panels that
    // must catch them turn this on again.
    image.raycastTarget = false;
    return FollowLanguage(image);
}

// The image keeps its default touch setting, unlike one from AddImage, since the button needs it
// to be pressed. A null pressed sprite leaves the default transition.
bp::Button& AddButton(const char* name, bp::Object& parent, const Json& box, SpritePtr normal, SpritePtr pressed) {
    bp::Object& object = Place(name, parent, box);
    auto& image = object.add<bp::Image>();
    image.sprite = std::move(normal);
    image.preserveAspect = true;
    auto& button = object.add<bp::Button>();
    if (pressed) {
        button.transition = bp::Selectable::Transition::SpriteSwap;
        button.spriteState.pressedSprite = std::move(pressed);
    }
    return button;
}

void AddButtonCaption(bp::Button& button, const Json& size, SpritePtr caption) {
    // The caption is centred in the button: a button of 300 x 100 puts it at (150, 50).
    const bp::Vec2 buttonSize = button.object().get<bp::RectTransform>()->sizeDelta;
    Json box = {{"center", {buttonSize.x / 2, buttonSize.y / 2}}, {"size", size}};
    AddImage("Caption", button.object(), box, std::move(caption));
}

// The language comes from the layout data and not from the text itself. The colour is left to the
// caller.
bp::Text& AddText(const char* name, bp::Object& parent, const Json& box, float fontSize, const LayoutData& data) {
    auto& text = Place(name, parent, box).add<bp::Text>();
    text.style.size = fontSize;
    text.style.language = data.textLanguage;
    text.style.bold = true;
    text.style.horizontal = bp::HorizontalAlign::Center;
    text.style.vertical = bp::VerticalAlign::Middle;
    text.style.wrap = false;
    text.raycastTarget = false;
    return text;
}

namespace {

// The panel over its dim screen; returns the sheet the rows and buttons go on.
bp::Object& AddResultPanel(Resultdisplay& display, const LayoutData& data, const char* titleCaption) {
    bp::Object& result = display.object();
    bp::Image& dim = StretchedImage("ResultBG", result, data.sprite({"ui", "dim"}));
    // Starts transparent; the display gets the image so that it can be faded in.
    dim.color = bp::Color::white().withAlpha(0);
    display.BG = &dim;

    bp::Image& panel =
        AddImage("GameClear", SafeLayout(result), data.box({"panel"}), data.sprite({"play", "resultPanel"}));
    panel.preserveAspect = false;
    // Catches touches on the sheet that miss its buttons.
    panel.raycastTarget = true;
    bp::Object& sheet = panel.object();
    // The display has two fields differing only in case: this one takes the sheet's object,
    // gameClear its animator.
    display.GameClear = sheet.ref();
    auto& popIn = sheet.add<bp::Animator>();
    popIn.setController(data.animator({"popIn"}));
    display.gameClear = &popIn;
    AddImage("Title", sheet, data.box({"caption"}), data.caption(titleCaption));
    return sheet;
}

bp::Text& AddResultRow(bp::Object& sheet, const LayoutData& data, const char* caption, int row) {
    // Rows run downwards from the top: with top 600 and step 80, row 2 lies at 440.
    const float y = data.number({"rows", "top"}) - data.number({"rows", "step"}) * row;
    const float captionX = data.number({"rows", "captionX"});
    const float valueX = data.number({"rows", "valueX"});
    AddImage(caption, sheet, {{"center", {captionX, y}}, {"size", data.pair({"rows", "captionSize"})}},
             data.caption(caption));
    bp::Text& value = AddText("Value", sheet, {{"center", {valueX, y}}, {"size", data.pair({"rows", "valueSize"})}},
                              data.number({"rows", "fontSize"}), data);
    value.color = bp::Color::fromBytes(90, 50, 70);
    return value;
}

// Both exits fade to the home scene; they differ only in the song list request made before the
// second.
void AddResultExits(bp::Object& sheet, const LayoutData& data) {
    const Json& captionSize = data.pair({"buttonCaption", "size"});
    bp::Button& home =
        AddButton("ToHome", sheet, data.box({"toHome"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(home, captionSize, data.caption("toHome"));
    home.onClick.add([] { SceneChange::FadeStart(SceneNames::Home); });
    bp::Button& songs =
        AddButton("ToSongList", sheet, data.box({"toSongList"}), data.sprite({"ui", "buttons", "blue"}), nullptr);
    AddButtonCaption(songs, captionSize, data.caption("music"));
    // Home, opening on the song list.
    auto& toSongList = songs.object().add<SelectMusicScript>();
    // The request comes before the fade starts, so it is already made when the home scene opens.
    // The fade starts even if the component is gone.
    songs.onClick.add([ref = bp::Ref<SelectMusicScript>(&toSongList)] {
        if (ref) ref->SelectMusic();
        SceneChange::FadeStart(SceneNames::Home);
    });
}

}  // namespace

ResultSheet AddResultSheet(bp::Object& canvas, const LayoutData& screen, const char* titleCaption) {
    // Swaps only the layout document, so the sheet looks the same on every screen while keeping
    // that screen's sprites and language.
    const LayoutData data = screen.WithLayout("data/result");
    bp::Object& result = bp::Object::create("Result", &canvas);
    result.add<bp::RectTransform>().stretch();
    auto& display = result.add<Resultdisplay>();
    bp::Object& sheet = AddResultPanel(display, data, titleCaption);
    // The row numbers fix the order from top to bottom, and each caption name picks the picture
    // beside the value.
    ResultSheet rows{&display,
                     &AddResultRow(sheet, data, "success", 0),
                     &AddResultRow(sheet, data, "failure", 1),
                     &AddResultRow(sheet, data, "avoid", 2),
                     &AddResultRow(sheet, data, "maxCombo", 3),
                     &AddResultRow(sheet, data, "earnings", 4)};
    AddResultExits(sheet, data);
    return rows;
}

}  // namespace layouts
