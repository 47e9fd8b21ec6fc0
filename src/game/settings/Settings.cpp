/*
 * Ties three rows of buttons to the music volume, the effects volume and the language.
 * StartSetting maps the values held by CommonManager to one button per row; Setting applies a
 * choice, turns the row's previous button off and remembers the new index. SideButton steps from
 * that remembered index. Setting uses cm and sm unchecked, so both have to be found before a
 * choice is made.
 */
#include "game/settings/Settings.h"

#include <string>

#include "game/audio/SoundManager.h"
#include "game/settings/LanguageManager.h"
#include "game/settings/SettingButton.h"
#include "game/state/CommonManager.h"
#include "game/state/RequiredReference.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace SystemConst = Common::SystemConst;

namespace {

template <class T>
T* Named(const char* name) {
    bp::Object* holder = bp::Engine::current().find(name);
    T* found = holder ? holder->get<T>() : nullptr;
    if (!found) bp::Log::error(std::string(name) + "is nothing");
    return found;
}

// Plain integers, because the rows are indexed with them and Setting uses them as case labels.
constexpr int kBgm = static_cast<int>(Settings::setName::BGM);
constexpr int kSe = static_cast<int>(Settings::setName::SE);
constexpr int kLanguage = static_cast<int>(Settings::setName::Language);

}  // namespace

void Settings::onStart() {
    cm = Named<CommonManager>("CommonManager");
    sm = Named<SoundManager>("SoundManager");
    const bool rows = RequiredReference::Check(settingButton.size() == 3, "Settings", "settingButton");
    // A missing lm does not stop the panel, as Setting tests it before use.
    RequiredReference::Check(static_cast<bool>(lm), "Settings", "lm");
    if (!cm || !sm || !rows) return;
    StartSetting();
}

void Settings::StartSetting() {
    if (auto* music = Button(kBgm, VolSetting(cm->bgmVoloume))) music->spriteChenge();
    if (auto* effects = Button(kSe, VolSetting(cm->seVoloume))) effects->spriteChenge();
    if (auto* language = Button(kLanguage, cm->Language)) language->spriteChenge();
}

SettingButton* Settings::Button(int setNum, int buttonNum) const {
    // Both indexes are checked, so a wrong one ends in a log line and null, which the callers test
    // for.
    if (setNum >= 0 && setNum < static_cast<int>(settingButton.size())) {
        const auto& row = settingButton[setNum].buttons;
        if (buttonNum >= 0 && buttonNum < static_cast<int>(row.size()) && row[buttonNum])
            if (auto* button = row[buttonNum]->object().get<SettingButton>()) return button;
    }
    bp::Log::error("settings panel has no button " + std::to_string(buttonNum) + " in row " + std::to_string(setNum));
    return nullptr;
}

void Settings::Setting(int setNum, int buttonNum) {
    auto& store = bp::Engine::current().settings();
    switch (setNum) {
        case kBgm:
            // The old button is turned off only when it differs, so choosing the same one again
            // does not clear it.
            if (auto* old = bgmset != buttonNum ? Button(kBgm, bgmset) : nullptr) old->Offsprite();
            sm->SetBgmVoloume(SoundVol(buttonNum));
            bgmset = buttonNum;
            // Saves the volume cm holds after the call above, not the button's number.
            SaveEvent::Run("the music volume", [&] { store.setFloat(SystemConst::BGM, cm->bgmVoloume); });
            break;
        case kSe:
            if (auto* old = seset != buttonNum ? Button(kSe, seset) : nullptr) old->Offsprite();
            sm->SetSeVoloume(SoundVol(buttonNum));
            seset = buttonNum;
            SaveEvent::Run("the effects volume", [&] { store.setFloat(SystemConst::SE, cm->seVoloume); });
            break;
        case kLanguage:
            if (auto* old = langugeset != buttonNum ? Button(kLanguage, langugeset) : nullptr) old->Offsprite();
            Language = ::Language::LanguageConst::ConvertToEnum(buttonNum);
            // The language is not saved here, because LanguageManager stores it once its captions
            // can be shown.
            if (lm) lm->ChangeLanguage(Language);
            langugeset = buttonNum;
            break;
        default: break;
    }
}

void Settings::SideButton(int setNum, int j) {
    if (j != 0 && j != 1) return;
    if (setNum != kBgm && setNum != kSe) return;
    const int current = setNum == kBgm ? bgmset : seset;
    // At either end the arrow does nothing: from step 2, j = 1 moves to 3, and another press stops
    // here.
    const int limit = j == 1 ? 3 : 0;
    if (current == limit) return;
    if (auto* next = Button(setNum, j == 1 ? current + 1 : current - 1)) next->spriteChenge();
}

// These values and the ones VolSetting compares must change together, or a saved volume would open
// the panel on the wrong step.
float Settings::SoundVol(int j) {
    switch (j) {
        case 1: return 0.35f;
        case 2: return 0.65f;
        case 3: return 1.0f;
        default: return 0.0f;
    }
}

// Exact comparison works for values that came from the same float literals in SoundVol; anything
// else, such as 0.5, counts as step 3.
int Settings::VolSetting(float f) {
    if (f == 0.0f) return 0;
    if (f == 0.35f) return 1;
    if (f == 0.65f) return 2;
    return 3;
}
