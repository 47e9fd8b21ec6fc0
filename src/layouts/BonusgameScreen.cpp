// The stage's screen: the start effect and the result panel of the
// performance with the money paid, shown over the stage when it ends.
#include "game/bonus/BonusManager.h"
#include "game/bonus/ShowFor.h"
#include "game/play/Resultdisplay.h"
#include "layouts/BonusgameParts.h"
#include "layouts/SceneData.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace layouts::bonusgame {
namespace {

// Builds the opening title and hint under one object, so that switching that object shows or hides
// both. They hang from the safe layout of the canvas, not from the canvas itself.
void BuildStartEffect(const Data& data, BonusManager& stage, bp::Object& canvas) {
    bp::Object& start = bp::Object::create("StartEffect", &SafeLayout(canvas));
    start.add<bp::RectTransform>().stretch();
    start.add<ShowFor>().seconds = data.number({"startEffect", "seconds"});
    AddImage("Title", start, data.box({"startEffect", "title"}), data.caption("bonusStage"));
    AddImage("Hint", start, data.box({"startEffect", "hint"}), data.caption("bonusHint"));
    // It is switched off once its children are in place, and the stage keeps the reference through
    // which it can be shown.
    start.setActive(false);
    stage.StartEffect = start.ref();
}

void BuildResult(const Data& data, BonusManager& stage, bp::Object& canvas) {
    stage.result = AddResultSheet(canvas, data, "gameClear");
}

}  // namespace

// Sets stage.StartEffect and stage.result, which BuildWorld leaves alone. This step can run a
// frame after the world is built, so nothing may count on those two before then. The canvas comes
// first because both builders attach to it.
void BuildScreen(const Data& data, BonusManager& stage) {
    bp::Object& canvas = bp::Object::create("Canvas");
    canvas.add<bp::Canvas>();
    auto& scaler = canvas.add<bp::CanvasScaler>();
    const bp::Vec2 reference = data.vec({"canvas", "referenceResolution"});
    // A zero or negative size in the data leaves the scaler's own default in place.
    if (reference.x > 0 && reference.y > 0) scaler.referenceResolution = reference;
    scaler.matchWidthOrHeight = 1;
    canvas.add<bp::GraphicRaycaster>();
    BuildStartEffect(data, stage, canvas);
    BuildResult(data, stage, canvas);
}

}  // namespace layouts::bonusgame
