#pragma once
// The caption pictures of one scene: shown in the stored language when the
// scene starts, and reloaded from another language's folder by the name of
// the picture each one shows when the language changes.
#include <memory>
#include <string>
#include <vector>

#include "game/state/LanguageConst.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class CommonManager;

class LanguageManager : public bp::Behaviour {
public:
    bp::Ref<bp::Object> CommonObj;
    bp::Ref<::CommonManager> CommonManager;
    std::vector<bp::Ref<bp::Image>> images;

    void onStart() override;

    // Shows every registered caption in that language and stores the choice,
    // once the language's captions are present. A caption whose picture the
    // language's folder lacks keeps the one it shows, so its name still serves
    // later switches.
    void ChangeLanguage(Language::LanguageConst::LanguageEnum language);

    // The caption's name within its language folder ("tap" for
    // "TextImage/English/tap"); empty for a picture of no language folder.
    static std::string CaptionName(const bp::Sprite& sprite);

    // The caption of that name in the language in use (Japanese before the
    // game state exists).
    static std::shared_ptr<const bp::Sprite> Caption(const std::string& name);
    // The caption folder of the language in use ("TextImage/English/").
    static std::string CaptionFolder();

private:
    // Found at start, or at the first change when that comes first.
    bool FindCommon();
    // Shows and stores the language once its captions are there (a build that
    // fetches content brings them first).
    bp::Task ChangeWhenPresent(int fetch, Language::LanguageConst::LanguageEnum language);
    void ShowLanguage(Language::LanguageConst::LanguageEnum language);

    // The last language asked for: one whose captions arrive after a later
    // choice is not shown.
    Language::LanguageConst::LanguageEnum wanted_ = Language::LanguageConst::JAPAN;
};
