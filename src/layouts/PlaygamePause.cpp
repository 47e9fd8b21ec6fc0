// The pause pop-up over a dimmed screen: resume after a count-down, or give
// up and go home once confirmed. It also opens by itself when the game goes out of sight.
#include "game/play/FocusPause.h"
#include "game/play/PausePopup.h"
#include "game/play/PlayManager.h"
#include "game/play/ResumeCountdown.h"
#include "game/play/SceneChange.h"
#include "game/scenes/SceneNames.h"
#include "layouts/PlaygameParts.h"
#include "layouts/SceneData.h"

namespace layouts::playgame {

// The root stretches over the whole canvas so that the dimming reaches the edges, while the panel
// sits inside SafeLayout. The pop-up is returned still active: a caller adds its buttons to the
// sheet and then hides the pop-up itself, as the pause, confirm and notice panels do.
DimmedPanel BuildDimmedPanel(const char* name, const Data& data, bp::Object& canvas, const char* caption) {
    bp::Object& popup = bp::Object::create(name, &canvas);
    popup.add<bp::RectTransform>().stretch();
    StretchedImage("Dim", popup, data.sprite({"ui", "dim"})).color =
        bp::Color::white().withAlpha(data.number({"dimAlpha"}));
    bp::Image& panel =
        AddImage("Panel", SafeLayout(popup), data.box({"pausePopup", "panel"}), data.sprite({"ui", "panels", "popup"}));
    // Without this the picture would keep its own proportions and might not fill the box that the
    // buttons are placed in.
    panel.preserveAspect = false;
    AddImage("Title", panel.object(), data.box({"pausePopup", "caption"}), data.caption(caption));
    return {popup, panel.object()};
}

namespace {

// The count-down before the song runs on, over the play field.
void BuildResumeCountdown(const Data& data, PlayManager& play, bp::Object& canvas) {
    // The component sits on this root, which stays active; only the "Back" sign below is hidden,
    // and the digit goes with it as its child.
    bp::Object& counter = bp::Object::create("ResumeCountdown", &canvas);
    counter.add<bp::RectTransform>().stretch();
    auto& countdown = counter.add<ResumeCountdown>();
    countdown.stepSeconds = data.number({"resumeCountdown", "stepSeconds"});
    bp::Image& back = AddImage("Back", SafeLayout(counter), data.box({"resumeCountdown", "back"}),
                               data.sprite({"ui", "panels", "small"}));
    countdown.digit = &AddText("Digit", back.object(), data.box({"resumeCountdown", "digit"}),
                               data.number({"resumeCountdown", "digit", "fontSize"}), data);
    countdown.digit->color = data.color({"resumeCountdown", "digit", "color"});
    back.object().setActive(false);
    countdown.sign = back.object().ref();
    play.countdown = &countdown;
}

}  // namespace

// The count-down hangs from the canvas and not from the pop-up, so hiding the pop-up does not hide
// the count. Needs the canvas that BuildHud returned.
void BuildPausePopup(const Data& data, PlayManager& play, bp::Object& canvas) {
    BuildResumeCountdown(data, play, canvas);
    const auto [popup, sheet] = BuildDimmedPanel("PausePopup", data, canvas, "pause");

    // One caption size serves all four buttons, Resume, Give Up, Yes and No.
    const Json& captionSize = data.pair({"pausePopup", "buttonCaption", "size"});
    bp::Button& resume =
        AddButton("Resume", sheet, data.box({"pausePopup", "resume"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(resume, captionSize, data.caption("resume"));
    resume.onClick.add([manager = bp::Ref<PlayManager>(&play)] {
        if (manager) manager->ResumePlay();
    });
    bp::Button& giveUp =
        AddButton("GiveUp", sheet, data.box({"pausePopup", "giveUp"}), data.sprite({"ui", "buttons", "gray"}), nullptr);
    AddButtonCaption(giveUp, captionSize, data.caption("giveUp"));

    // Giving up asks once: yes where Resume was, no where Give Up was, so a
    // double tap on Give Up keeps the performance.
    const auto [confirm, question] = BuildDimmedPanel("GiveUpConfirm", data, popup, "giveUpAsk");
    bp::Button& yes =
        AddButton("Yes", question, data.box({"pausePopup", "resume"}), data.sprite({"ui", "buttons", "gray"}), nullptr);
    AddButtonCaption(yes, captionSize, data.caption("yes"));
    // Leaving starts the fade to Home directly, without a call to PlayManager.
    yes.onClick.add([] { SceneChange::FadeStart(SceneNames::Home); });
    bp::Button& no =
        AddButton("No", question, data.box({"pausePopup", "giveUp"}), data.sprite({"ui", "buttons", "pink"}), nullptr);
    AddButtonCaption(no, captionSize, data.caption("no"));
    // No hides only the question, so the pause pop-up beneath it is still open and the song stays
    // paused.
    no.onClick.add([shown = confirm.ref()] {
        if (shown) shown->setActive(false);
    });
    // The question is a child of the pause pop-up, so it disappears whenever that does. Its own
    // active flag is separate: left on, it would show again the next time the pop-up opens, which
    // is why PausePopup is given a Ref to it as well.
    confirm.setActive(false);
    giveUp.onClick.add([shown = confirm.ref()] {
        if (shown) shown->setActive(true);
    });

    popup.setActive(false);
    // Both components go on the canvas and not on the pop-up, which starts inactive; they have to
    // work while it is hidden.
    auto& follower = canvas.add<PausePopup>();
    follower.play = &play;
    follower.popup = popup.ref();
    follower.confirm = confirm.ref();
    canvas.add<FocusPause>().play = &play;
}

}  // namespace layouts::playgame
