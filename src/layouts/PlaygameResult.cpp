// The result panel of a song below the clear line: its dimming layer, the
// counts and the money earned, and the controls that leave the screen.
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/play/SceneChange.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"

namespace layouts::playgame {

void BuildResult(const Data& data, PlayManager& play, bp::Object& canvas) {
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
    display.gameClear = &Animate(sheet, data, "resultPanel");
    AddImage("Title", sheet, data.box({"result", "caption"}), data.caption("gameOver"));

    const Json& rows = data.box({"result", "rows"});
    const float captionX = data.number({"result", "rows", "captionX"}, 250);
    const float valueX = data.number({"result", "rows", "valueX"}, 600);
    const float top = data.number({"result", "rows", "top"}, 780);
    const float step = data.number({"result", "rows", "step"}, 125);
    const float fontSize = data.number({"result", "rows", "fontSize"}, 64);
    struct Row { const char* caption; bp::Ref<bp::Text> PlayManager::*field; };
    const Row table[] = {{"success", &PlayManager::Success}, {"failure", &PlayManager::Failure},
                         {"avoid", &PlayManager::Avoid},     {"maxCombo", &PlayManager::maxCombo},
                         {"earnings", &PlayManager::Coin}};
    float y = top;
    for (const Row& row : table) {
        AddImage(row.caption, sheet, {{"center", {captionX, y}}, {"size", At(rows, {"captionSize"})}}, data.caption(row.caption));
        bp::Text& value = AddText("Value", sheet, {{"center", {valueX, y}}, {"size", At(rows, {"valueSize"})}}, fontSize, data);
        value.color = bp::Color::fromBytes(90, 50, 70);
        play.*row.field = &value;
        y -= step;
    }

    bp::Button& home = AddButton("ToHome", sheet, data.box({"result", "toHome"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(home, data.box({"result", "buttonCaption", "size"}), data.caption("toHome"));
    home.onClick.add([] { SceneChange::FadeStart("Home"); });
    bp::Button& retry = AddButton("Retry", sheet, data.box({"result", "retry"}), data.sprite({"ui", "buttons", "blue"}), nullptr);
    AddButtonCaption(retry, data.box({"result", "buttonCaption", "size"}), data.caption("retry"));
    retry.onClick.add([] { SceneChange::FadeStart("Playgame"); });

    play.RD = &display;
}

}  // namespace layouts::playgame
