#include "layouts/SettingsPanel.h"

#include "game/audio/ButtonSE.h"
#include "game/settings/LanguageManager.h"
#include "game/settings/SettingButton.h"
#include "game/settings/Settings.h"
#include "layouts/LayoutWidgets.h"
#include "layouts/PopupPanel.h"
#include "layouts/SceneData.h"
#include "platform/ui/Button.h"

namespace layouts {
namespace {

constexpr int kSteps = 4;

Json Box(const Json& center, const Json& size) { return {{"center", center}, {"size", size}}; }

// A step or language button: shows its chosen look when it starts chosen,
// and is chosen on a tap.
bp::Image& AddChoice(bp::Object& sheet, const Json& box, SpritePtr on, SpritePtr off, int row, int number, bool chosen) {
    bp::Button& button = AddButton("Choice", sheet, box, chosen ? on : off, nullptr);
    auto& choice = button.object().add<SettingButton>();
    choice.on = std::move(on);
    choice.off = std::move(off);
    choice.check = chosen;
    choice.setNumber = row;
    choice.myNumber = number;
    auto& sound = button.object().add<ButtonSE>();
    button.onClick.add([ref = bp::Ref<SettingButton>(&choice), sound = bp::Ref<ButtonSE>(&sound)] {
        if (sound) sound->StringSE();
        if (ref) ref->spriteChenge();
    });
    return *button.object().get<bp::Image>();
}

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

Settings::SettingImage AddRow(bp::Object& sheet, const LayoutData& data, const char* key, const char* caption, int row,
                              int chosen, const char* looks) {
    const Json& layout = data.box({"rows", key});
    const Json& size = data.box({"rows", key, "size"});
    AddImage(caption, sheet, Box(At(layout, {"caption"}), data.box({"rows", "captionSize"})), data.caption(caption));
    const auto on = data.spriteList({"ui", "settings", looks, "on"});
    const auto off = data.spriteList({"ui", "settings", looks, "off"});
    Settings::SettingImage images;
    const Json& xs = At(layout, {"buttons"});
    for (int i = 0; i < kSteps; ++i) {
        const Json center = {xs.is_array() && i < static_cast<int>(xs.size()) ? xs[i] : Json(0), At(layout, {"y"})};
        images.buttons.push_back(&AddChoice(sheet, Box(center, size), i < static_cast<int>(on.size()) ? on[i] : nullptr,
                                            i < static_cast<int>(off.size()) ? off[i] : nullptr, row, i, i == chosen));
    }
    if (At(layout, {"down"}).is_array()) {
        const Json& arrowSize = At(layout, {"arrowSize"});
        AddArrow(sheet, Box(At(layout, {"down"}), arrowSize), data.sprite({"ui", "icons", "volumeDown"}), row, 0);
        AddArrow(sheet, Box(At(layout, {"up"}), arrowSize), data.sprite({"ui", "icons", "volumeUp"}), row, 1);
    }
    return images;
}

}  // namespace

PopUpButton& BuildSettingsPanel(bp::Object& canvas) {
    const auto data = LayoutData::Read("data/settings");
    PopupPanel popup = AddPopupPanel("SettingPanel", canvas, data, data.box({"panel"}), data.box({"popupAnimator"}));
    bp::Object& sheet = popup.sheet;
    auto& settings = sheet.add<Settings>();
    settings.lm = &SceneLanguage();
    AddImage("Title", sheet, data.box({"title"}), data.caption("settings"));
    using Row = Settings::setName;
    settings.settingButton = {
        AddRow(sheet, data, "music", "bgmVolume", static_cast<int>(Row::BGM), settings.bgmset, "volume"),
        AddRow(sheet, data, "effects", "seVolume", static_cast<int>(Row::SE), settings.seset, "volume"),
        AddRow(sheet, data, "language", "language", static_cast<int>(Row::Language), settings.langugeset, "language"),
    };
    AddCloseButton(popup, data, data.box({"close"}));
    return popup.toggle;
}

}  // namespace layouts
