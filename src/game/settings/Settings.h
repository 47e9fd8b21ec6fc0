#pragma once
// The settings panel: the music and effect volumes in four steps each and
// the interface language, each a row of buttons of which exactly one shows
// the chosen look. A choice takes effect at once and is stored.
#include <vector>

#include "game/state/LanguageConst.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class CommonManager;
class SoundManager;
class LanguageManager;
class SettingButton;

class Settings : public bp::Behaviour {
public:
    enum class setName { BGM = 0, SE = 1, Language = 2 };

    struct SettingImage {
        std::vector<bp::Ref<bp::Image>> buttons;
    };

    bp::Ref<CommonManager> cm;
    bp::Ref<SoundManager> sm;
    bp::Ref<LanguageManager> lm;
    int bgmset = 3;
    int seset = 3;
    int langugeset = 0;
    ::Language::LanguageConst::LanguageEnum Language{};
    std::vector<SettingImage> settingButton;

    void onStart() override;

    void Setting(int setNum, int buttonNum);
    void SideButton(int setNum, int j);
    static float SoundVol(int j);
    static int VolSetting(float f);
    void StartSetting();

private:
    // The button of a row; nullptr (and an error in the log) when the row or
    // the button is not in the layout.
    SettingButton* Button(int setNum, int buttonNum) const;
};
