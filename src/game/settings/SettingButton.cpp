/*
 * Reports taps to the Settings panel as a pair of setNumber and myNumber. check records whether
 * the button is chosen, so repeated taps do nothing until Offsprite releases it. Arrow taps go
 * through VolSet, which ignores check.
 */
#include "game/settings/SettingButton.h"

#include "game/settings/Settings.h"
#include "game/state/RequiredReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void SettingButton::onCreate() {
    thisImage = object().get<bp::Image>();
    bp::Object* panel = bp::Engine::current().find("SettingPanel");
    settings = panel ? panel->get<Settings>() : nullptr;
    RequiredReference::Check(static_cast<bool>(thisImage), "SettingButton", "thisImage");
    // Without the panel, a tap still changes the picture but is reported nowhere.
    if (!settings) bp::Log::error("Settingsis nothing");
}

void SettingButton::spriteChenge() {
    if (check) return;
    check = true;
    if (thisImage) thisImage->sprite = on;
    if (settings) settings->Setting(setNumber, myNumber);
}

void SettingButton::Offsprite() {
    if (!check) return;
    check = false;
    if (thisImage) thisImage->sprite = off;
}

void SettingButton::VolSet() {
    if (settings) settings->SideButton(setNumber, myNumber);
}
