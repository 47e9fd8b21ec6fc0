// The stage's screen: the start effect and the result panel of the
// performance with the money paid, shown over the stage when it ends.
#include "game/bonus/BonusManager.h"
#include "game/bonus/ShowFor.h"
#include "game/play/Resultdisplay.h"
#include "game/play/SceneChange.h"
#include "layouts/BonusgameParts.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "game/scenes/SceneNames.h"

namespace layouts::bonusgame {
namespace {

bp::Button& AddButton(const char* name, bp::Object& parent, const Data& data, const char* boxKey, const char* colour,
                      const char* caption) {
    bp::Object& object = Place(name, parent, data.box({"result", boxKey}));
    auto& image = object.add<bp::Image>();
    image.sprite = data.sprite({"ui", "buttons", colour});
    image.preserveAspect = true;
    auto& button = object.add<bp::Button>();
    const bp::Vec2 size = object.get<bp::RectTransform>()->sizeDelta;
    const Json box = {{"center", {size.x / 2, size.y / 2}}, {"size", data.box({"result", "buttonCaption", "size"})}};
    AddImage("Caption", object, box, data.caption(caption));
    return button;
}

void BuildStartEffect(const Data& data, BonusManager& stage, bp::Object& canvas) {
    bp::Object& start = bp::Object::create("StartEffect", &canvas);
    start.add<bp::RectTransform>().stretch();
    start.add<ShowFor>().seconds = data.number({"startEffect", "seconds"}, 2.5f);
    AddImage("Title", start, data.box({"startEffect", "title"}), data.caption("bonusStage"));
    AddImage("Hint", start, data.box({"startEffect", "hint"}), data.caption("bonusHint"));
    start.setActive(false);
    stage.StartEffect = start.ref();
}

void BuildResult(const Data& data, BonusManager& stage, bp::Object& canvas) {
    auto [display, sheet] = AddResultPanel(canvas, data, "gameClear");
    const auto values = AddResultRows(sheet, data);
    stage.Success = values[0];
    stage.Failure = values[1];
    stage.Avoid = values[2];
    stage.maxCombo = values[3];
    stage.Coin = values[4];

    AddButton("ToHome", sheet, data, "toHome", "pink", "toHome").onClick.add([] { SceneChange::FadeStart(SceneNames::Home); });
    AddButton("Retry", sheet, data, "retry", "blue", "retry").onClick.add([] { SceneChange::FadeStart(SceneNames::Playgame); });
    stage.RD = &display;
}

}  // namespace

void BuildScreen(const Data& data, BonusManager& stage) {
    bp::Object& canvas = bp::Object::create("Canvas");
    canvas.add<bp::Canvas>();
    auto& scaler = canvas.add<bp::CanvasScaler>();
    const bp::Vec2 reference = data.vec({"canvas", "referenceResolution"});
    if (reference.x > 0 && reference.y > 0) scaler.referenceResolution = reference;
    scaler.matchWidthOrHeight = 1;
    canvas.add<bp::GraphicRaycaster>();
    BuildStartEffect(data, stage, canvas);
    BuildResult(data, stage, canvas);
}

}  // namespace layouts::bonusgame
