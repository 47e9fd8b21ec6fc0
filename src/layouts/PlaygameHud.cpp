// The screen over the play field: the two play buttons, the score gauge, the
// cover, the combo pop-up, the hit and failure signs, the start animation
// and the pause control.
#include "game/play/Changebtn.h"
#include "game/play/PlayEffects.h"
#include "game/play/PlayManager.h"
#include "game/play/PlayTapButton.h"
#include "game/play/StartCue.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

namespace layouts::playgame {
namespace {

// A tap on a play button counts, at the moment of the press, only while the
// song runs and is not paused.
void BindPlayButton(bp::Button& button, PlayManager& play, void (PlayManager::*tap)()) {
    // The method pointer chooses which PlayManager call a press makes, so both buttons share one
    // gate. The manager is held as a Ref and tested before isPlaying is read, so a press that
    // comes after it is gone does nothing.
    button.object().add<PlayTapButton>().onTap = [manager = bp::Ref<PlayManager>(&play), tap] {
        if (manager && manager->isPlaying && manager->enabled()) (manager.get()->*tap)();
    };
}

}  // namespace

// Needs play.effects to be set already, as it is dereferenced below. It returns the whole canvas
// rather than the inner hud object, so that the panels built later can stretch over the full
// screen, and it fills the pointers and Refs through which PlayManager and PlayEffects reach these
// pieces.
bp::Object& BuildHud(const Data& data, PlayManager& play) {
    bp::Object& canvasObject = bp::Object::create("Canvas");
    canvasObject.add<bp::Canvas>();
    auto& scaler = canvasObject.add<bp::CanvasScaler>();
    const bp::Vec2 reference = data.vec({"canvas", "referenceResolution"});
    // Both sides must be positive: a size of 1280 by 0 is ignored and the scaler keeps the
    // resolution it already has.
    if (reference.x > 0 && reference.y > 0) scaler.referenceResolution = reference;
    scaler.matchWidthOrHeight = 1;
    canvasObject.add<bp::GraphicRaycaster>();
    bp::Object& hud = SafeLayout(canvasObject);

    AddImage("GaugeFrame", hud, data.box({"hud", "gaugeFrame"}), data.sprite({"play", "gaugeFrame"}));
    auto& gauge = AddImage("Gauge", hud, data.box({"hud", "gaugeFill"}), data.sprite({"play", "gaugeFill"}));
    // AddImage keeps a picture's aspect; the gauge gives that up to take its whole box, and being
    // filled horizontally it shows a fraction as width, so half full draws half of the bar.
    gauge.preserveAspect = false;
    gauge.type = bp::Image::Type::Filled;
    gauge.fillMethod = bp::FillMethod::Horizontal;
    play.gauge = &gauge;
    // Created without a picture. BuildTutorial copies this pointer, so the HUD has to be built
    // before the tutorial panel.
    play.jacket = &AddImage("Jacket", hud, data.box({"hud", "jacket"}), nullptr);

    bp::Image& comboBack =
        AddImage("ComboText", hud, data.box({"hud", "comboPopup"}), data.sprite({"play", "comboBack"}));
    PlayEffects& effects = *play.effects;
    // The count is a child of this object, so showing or hiding the pop-up takes its number along.
    effects.comboPopup = comboBack.object().ref();
    effects.comboText = &AddText("Count", comboBack.object(), data.box({"hud", "comboText"}),
                                 data.number({"hud", "comboText", "fontSize"}), data);

    bp::Image& ok = AddImage("OK", hud, data.box({"hud", "signOK"}), data.sprite({"play", "signOK"}));
    bp::Image& ng = AddImage("NG", hud, data.box({"hud", "signNG"}), data.sprite({"play", "signNG"}));
    // Both signs start hidden, and PlayEffects gets a Ref to each object so that it can switch
    // them on.
    ok.object().setActive(false);
    ng.object().setActive(false);
    effects.hitSign = ok.object().ref();
    effects.failureSign = ng.object().ref();

    bp::Button& noteButton =
        AddButton("NoteButton", hud, data.box({"hud", "noteButton"}), data.sprite({"playButtons", "note", "normal"}),
                  data.sprite({"playButtons", "note", "pressed"}));
    BindPlayButton(noteButton, play, &PlayManager::NoteClickButton);
    bp::Button& ojamaButton = AddButton("OjamaButton", hud, data.box({"hud", "ojamaButton"}), nullptr, nullptr);
    BindPlayButton(ojamaButton, play, &PlayManager::OjamaClickButton);
    // The button is made without a picture; Changebtn receives the button together with the list
    // of pictures to put on it.
    auto& ojamaLook = ojamaButton.object().add<Changebtn>();
    ojamaLook.ojamaBtn = &ojamaButton;
    ojamaLook.btn = data.spriteList({"playButtons", "ojamaByOutfitNumber"});
    play.noteButton = noteButton.object().ref();
    play.obstacleButton = ojamaButton.object().ref();
    AddImage("NoteCaption", hud, data.box({"hud", "noteCaption"}), data.caption("tap"));
    AddImage("OjamaCaption", hud, data.box({"hud", "ojamaCaption"}), data.caption("dodge"));

    bp::Object& start = bp::Object::create("StartAnimation", &hud);
    start.add<bp::RectTransform>().stretch();
    auto& cue = start.add<StartCue>();
    // Ready and Go share the one "startCaption" box, so they appear in the same spot. Both are
    // children of the start object, which PlayManager holds as a whole.
    cue.ready = AddImage("Ready", start, data.box({"hud", "startCaption"}), data.caption("ready")).object().ref();
    cue.go = AddImage("Go", start, data.box({"hud", "startCaption"}), data.caption("go")).object().ref();
    cue.readySeconds = data.number({"startCue", "readySeconds"});
    cue.goSeconds = data.number({"startCue", "goSeconds"});
    play.startAnimation = start.ref();

    bp::Button& pause =
        AddButton("PauseButton", hud, data.box({"hud", "pauseButton"}), data.sprite({"ui", "icons", "pause"}), nullptr);
    pause.onClick.add([manager = bp::Ref<PlayManager>(&play)] {
        if (manager) manager->PausePlay();
    });
    return canvasObject;
}

}  // namespace layouts::playgame
