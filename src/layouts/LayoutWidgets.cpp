#include "layouts/LayoutWidgets.h"

#include "layouts/SceneData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace layouts {

bp::Object& Make(const char* name, bp::Object* parent, bp::Vec2 at) {
    bp::Object& o = bp::Object::create(name, parent);
    o.transform.position = at;
    return o;
}

bp::SpriteRenderer& Draw(bp::Object& object, SpritePtr sprite, int order, bp::Vec2 size) {
    auto& renderer = object.add<bp::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    if (size.x > 0 && size.y > 0) renderer.size = size;
    return renderer;
}

bp::Object& Place(const char* name, bp::Object& parent, const Json& box) {
    bp::Object& object = bp::Object::create(name, &parent);
    auto& rect = object.add<bp::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.sizeDelta = VecAt(At(box, {"size"}));
    rect.setAnchoredPosition(VecAt(At(box, {"center"})));
    return object;
}

bp::Image& AddImage(const char* name, bp::Object& parent, const Json& box, SpritePtr sprite) {
    auto& image = Place(name, parent, box).add<bp::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return FollowLanguage(image);
}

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

ResultPanel AddResultPanel(bp::Object& canvas, const LayoutData& data, const char* titleCaption) {
    bp::Object& result = bp::Object::create("Result", &canvas);
    result.add<bp::RectTransform>().stretch();
    auto& display = result.add<Resultdisplay>();
    bp::Image& dim = StretchedImage("ResultBG", result, data.sprite({"ui", "dim"}));
    dim.color = bp::Color::white().withAlpha(0);
    display.BG = &dim;

    bp::Image& panel = AddImage("GameClear", result, data.box({"result", "panel"}), data.sprite({"play", "resultPanel"}));
    panel.preserveAspect = false;
    panel.raycastTarget = true;
    bp::Object& sheet = panel.object();
    display.GameClear = sheet.ref();
    auto& popIn = sheet.add<bp::Animator>();
    const Json& machine = data.box({"animators", "resultPanel"});
    if (machine.is_object()) popIn.setController(bp::AnimatorController::parse(machine.dump(), "result panel"));
    else bp::Log::error("layout data has no animator resultPanel");
    display.gameClear = &popIn;
    AddImage("Title", sheet, data.box({"result", "caption"}), data.caption(titleCaption));
    return {display, sheet};
}

std::array<bp::Text*, 5> AddResultRows(bp::Object& sheet, const LayoutData& data) {
    const Json& rows = data.box({"result", "rows"});
    const float captionX = data.number({"result", "rows", "captionX"}, 250);
    const float valueX = data.number({"result", "rows", "valueX"}, 600);
    const float step = data.number({"result", "rows", "step"}, 125);
    const float fontSize = data.number({"result", "rows", "fontSize"}, 64);
    const char* captions[] = {"success", "failure", "avoid", "maxCombo", "earnings"};
    std::array<bp::Text*, 5> values{};
    float y = data.number({"result", "rows", "top"}, 780);
    for (std::size_t i = 0; i < values.size(); ++i) {
        AddImage(captions[i], sheet, {{"center", {captionX, y}}, {"size", At(rows, {"captionSize"})}}, data.caption(captions[i]));
        bp::Text& value = AddText("Value", sheet, {{"center", {valueX, y}}, {"size", At(rows, {"valueSize"})}}, fontSize, data);
        value.color = bp::Color::fromBytes(90, 50, 70);
        values[i] = &value;
        y -= step;
    }
    return values;
}

}  // namespace layouts
