/*
 * Builds the settings popup on the sheet that AddPopupPanel makes, with Settings and
 * TapCalibration as components of that sheet. Rows of choices and arrows are SettingButtons that
 * carry a row number and a step or direction; their taps go to those components, while the rows'
 * images are handed to Settings. Settings has to be on the sheet before the rows are built, since
 * its current values decide which choice starts chosen. Click handlers hold Refs and test them
 * before use.
 */
#include "layouts/SettingsPanel.h"

#include "game/audio/ButtonSE.h"
#include "game/play/PlayTapButton.h"
#include "game/settings/KeyRebind.h"
#include "game/settings/LanguageManager.h"
#include "game/settings/SettingButton.h"
#include "game/settings/Settings.h"
#include "game/settings/TapCalibration.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/PopupPanel.h"
#include "layouts/SceneData.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace layouts {
namespace {

// Every row has this many choices, numbered 0 to 3. Changing it means changing the button places
// and both sprite lists of each row in the data.
constexpr int kSteps = 4;

Json Box(const Json& center, const Json& size) { return {{"center", center}, {"size", size}}; }

// A step or language button: shows its chosen look when it starts chosen,
// and is chosen on a tap.
bp::Image& AddChoice(bp::Object& sheet, const Json& box, SpritePtr on, SpritePtr off, int row, int number,
                     bool chosen) {
    // Must come before the two moves below: it copies the look it needs, and after them on and off
    // would be empty.
    bp::Button& button = AddButton("Choice", sheet, box, chosen ? on : off, nullptr);
    auto& choice = button.object().add<SettingButton>();
    choice.on = std::move(on);
    choice.off = std::move(off);
    // Set from the same flag as the picture above, so the state and the look agree from the start.
    choice.check = chosen;
    choice.setNumber = row;
    choice.myNumber = number;
    auto& sound = button.object().add<ButtonSE>();
    // The sound and the choice are tested apart, so one being gone does not stop the other.
    button.onClick.add([ref = bp::Ref<SettingButton>(&choice), sound = bp::Ref<ButtonSE>(&sound)] {
        if (sound) sound->StringSE();
        if (ref) ref->spriteChenge();
    });
    return *button.object().get<bp::Image>();
}

// Uses the same SettingButton as a choice, but here myNumber is a direction, 1 for up and 0 for
// down, and the tap calls VolSet instead of spriteChenge. The on and off looks are not set, as an
// arrow has no chosen state.
void AddArrow(bp::Object& sheet, const Json& box, SpritePtr picture, int row, int direction) {
    bp::Button& button = AddButton(direction == 1 ? "Up" : "Down", sheet, box, std::move(picture), nullptr);
    auto& arrow = button.object().add<SettingButton>();
    arrow.setNumber = row;
    arrow.myNumber = direction;
    auto& sound = button.object().add<ButtonSE>();
    button.onClick.add([ref = bp::Ref<SettingButton>(&arrow), sound = bp::Ref<ButtonSE>(&sound)] {
        if (sound) sound->StringSE();
        if (ref) ref->VolSet();
    });
}

// Builds the caption, the four choices and, where the data has them, the arrows, and returns the
// choices' images in step order. chosen is a step counted from 0, so 2 marks the third button; a
// value outside 0 to 3 marks none.
Settings::SettingImage AddRow(bp::Object& sheet, const LayoutData& data, const char* key, const char* caption, int row,
                              int chosen, const char* looks) {
    const Json& size = data.pair({"rows", key, "size"});
    AddImage(caption, sheet, Box(data.pair({"rows", key, "caption"}), data.pair({"rows", "captionSize"})),
             data.caption(caption));
    const auto on = data.spriteList({"ui", "settings", looks, "on"});
    const auto off = data.spriteList({"ui", "settings", looks, "off"});
    Settings::SettingImage images;
    const Json& xs = data.layout.array({"rows", key, "buttons"});
    // Checked ahead of the loop because it indexes all three lists with the same i, and reading
    // past the end of a const Json array is undefined.
    if (xs.size() != kSteps || on.size() != kSteps || off.size() != kSteps)
        data.layout.fail({"rows", key, "buttons"}, "does not hold one place per step, each with its two looks");
    // The buttons of a row share one height; only their x differs in the data.
    const float y = data.number({"rows", key, "y"});
    for (int i = 0; i < kSteps; ++i)
        images.buttons.push_back(&AddChoice(sheet, Box({xs[i], y}, size), on[i], off[i], row, i, i == chosen));
    // Only the volume rows have arrows.
    if (data.layout.has({"rows", key, "down"})) {
        const Json& arrowSize = data.pair({"rows", key, "arrowSize"});
        AddArrow(sheet, Box(data.pair({"rows", key, "down"}), arrowSize), data.sprite({"ui", "icons", "volumeDown"}),
                 row, 0);
        AddArrow(sheet, Box(data.pair({"rows", key, "up"}), arrowSize), data.sprite({"ui", "icons", "volumeUp"}), row,
                 1);
    }
    return images;
}

// Tap timing: the offset, the ±150 ms scale with a mark per tap, the beat
// light, the pad that starts the click track and then takes the taps, and
// the reset.
void AddCalibration(bp::Object& sheet, const LayoutData& data) {
    // Sits on the sheet itself, as does its audio source, so the pad and the reset button reach it
    // through Refs.
    auto& calibration = sheet.add<TapCalibration>();
    calibration.beatSeconds = data.number({"calibration", "beatSeconds"});
    calibration.leadInSeconds = data.number({"calibration", "leadInSeconds"});
    calibration.scaleMs = data.number({"calibration", "scaleMs"});
    calibration.track = &sheet.add<bp::AudioSource>();
    AddImage("tapTiming", sheet, data.box({"calibration", "caption"}), data.caption("tapTiming"));
    bp::Text& offset = AddText("Offset", sheet, data.box({"calibration", "offset"}),
                               data.number({"calibration", "offset", "fontSize"}), data);
    offset.color = bp::Color::fromBytes(90, 50, 70);
    calibration.offsetText = &offset;
    calibration.guide = &AddImage("Guide", sheet, data.box({"calibration", "guide"}), data.caption("tapAlongHint"));

    bp::Image& scale =
        AddImage("Scale", sheet, data.box({"calibration", "scale"}), data.sprite({"ui", "panels", "row"}));
    scale.preserveAspect = false;
    calibration.scale = scale.object().get<bp::RectTransform>();
    // The marks are children of the scale and are placed from its corner, so half of this size is
    // its middle: a scale of 600 by 40 has its on-time line at 300, 20.
    const bp::Vec2 scaleSize = calibration.scale->sizeDelta;
    const Json& markSize = data.pair({"calibration", "mark", "size"});
    // Added before the marks so that they draw over it; the half alpha keeps it fainter than they
    // are.
    AddImage("OnTime", scale.object(), Box({scaleSize.x / 2, scaleSize.y / 2}, markSize), nullptr).color =
        bp::Color::fromBytes(90, 50, 70).withAlpha(0.5f);
    // Makes one mark per beat up front, each starting on the on-time line, so a run needs no new
    // objects.
    for (int i = 0; i < TapCalibration::BEATS; ++i) {
        bp::Image& mark = AddImage("Mark", scale.object(), Box({scaleSize.x / 2, scaleSize.y / 2}, markSize), nullptr);
        mark.color = bp::Color::fromBytes(235, 80, 140);
        calibration.marks.push_back(&mark);
    }
    calibration.beatLight =
        AddImage("Beat", sheet, data.box({"calibration", "beatLight"}), data.sprite({"ui", "starLight"}))
            .object()
            .ref();

    bp::Button& pad =
        AddButton("TapPad", sheet, data.box({"calibration", "pad"}), data.sprite({"ui", "buttons", "yellow"}), nullptr);
    AddButtonCaption(pad, data.pair({"calibration", "buttonCaption", "size"}), data.caption("calibrate"));
    // The pad acts through PlayTapButton's onTap, not through the button's onClick as the other
    // controls here do. The tap that starts a run is not measured: running is still false then, so
    // it goes to StartCalibration and only later taps reach Tap.
    pad.object().add<PlayTapButton>().onTap = [ref = bp::Ref<TapCalibration>(&calibration)] {
        if (!ref) return;
        if (ref->running) ref->Tap();
        else ref->StartCalibration();
    };
    bp::Button& reset =
        AddButton("Reset", sheet, data.box({"calibration", "reset"}), data.sprite({"ui", "buttons", "gray"}), nullptr);
    AddButtonCaption(reset, data.pair({"calibration", "resetCaption", "size"}), data.caption("reset"));
    auto& sound = reset.object().add<ButtonSE>();
    reset.onClick.add([ref = bp::Ref<TapCalibration>(&calibration), sound = bp::Ref<ButtonSE>(&sound)] {
        if (sound) sound->StringSE();
        if (ref) ref->ResetOffset();
    });
}

// The obstacle flag picks the object's name and tells KeyRebind which key it sets. The notice is
// shared by both rows, and each keeps its address, so it must be made before them.
void AddKeyRow(bp::Object& sheet, const LayoutData& data, const char* key, const char* caption, bool obstacle,
               bp::Image& notice) {
    AddImage(caption, sheet, Box(data.pair({"keys", key, "caption"}), data.pair({"keys", "captionSize"})),
             data.caption(caption));
    bp::Button& button = AddButton(obstacle ? "ObstacleKey" : "NoteKey", sheet,
                                   Box(data.pair({"keys", key, "button"}), data.pair({"keys", "buttonSize"})),
                                   data.sprite({"ui", "buttons", "blue"}), nullptr);
    auto& rebind = button.object().add<KeyRebind>();
    rebind.obstacleButton = obstacle;
    rebind.notice = &notice;
    // AddButton has already sized the button from its box, so the key's text can cover it without
    // reading the data again.
    const bp::Vec2 size = button.object().get<bp::RectTransform>()->sizeDelta;
    rebind.keyText = &AddText("Key", button.object(), Box({size.x / 2, size.y / 2}, {size.x, size.y}),
                              data.number({"keys", "fontSize"}), data);
    auto& sound = button.object().add<ButtonSE>();
    // A tap only starts listening; the new key comes afterwards, through KeyRebind.
    button.onClick.add([ref = bp::Ref<KeyRebind>(&rebind), sound = bp::Ref<ButtonSE>(&sound)] {
        if (sound) sound->StringSE();
        if (ref) ref->Listen();
    });
}

}  // namespace

PopUpButton& BuildSettingsPanel(bp::Object& canvas) {
    const auto data = LayoutData::Read("data/settings");
    PopupPanel popup =
        AddPopupPanel("SettingPanel", canvas, data, data.box({"panel"}), data.animator({"popupAnimator"}));
    bp::Object& sheet = popup.sheet;
    auto& settings = sheet.add<Settings>();
    // SceneLanguage creates the manager if the scene has none yet, so this pointer is set even
    // before the first caption.
    settings.lm = &SceneLanguage();
    AddImage("Title", sheet, data.box({"title"}), data.caption("settings"));
    using Row = Settings::setName;
    // Braces evaluate their entries from left to right, so the rows are created in this order.
    // Each row learns its number from Row and not from its place in the list, so a reordered entry
    // still reports the same number.
    settings.settingButton = {
        AddRow(sheet, data, "music", "bgmVolume", static_cast<int>(Row::BGM), settings.bgmset, "volume"),
        AddRow(sheet, data, "effects", "seVolume", static_cast<int>(Row::SE), settings.seset, "volume"),
        AddRow(sheet, data, "language", "language", static_cast<int>(Row::Language), settings.langugeset, "language"),
    };
    AddCalibration(sheet, data);
    // Says why a key was refused; the refusing row shows it.
    bp::Image& keyNotice = AddImage("KeyNotice", sheet, data.box({"keys", "notice"}), data.caption("keyTakenByTap"));
    AddKeyRow(sheet, data, "note", "noteKey", false, keyNotice);
    AddKeyRow(sheet, data, "obstacle", "obstacleKey", true, keyNotice);
    AddCloseButton(popup, data, data.box({"close"}));
    // The local popup only holds references, so the button returned here stays valid after it
    // goes.
    return popup.toggle;
}

}  // namespace layouts
