#include "game/settings/LanguageManager.h"

#include <string>

#include "game/state/CommonManager.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"

namespace SystemConst = Common::SystemConst;
using Language::LanguageConst;

void LanguageManager::onStart() {
    if (FindCommon()) ChangeLanguage(CommonManager->Language);
}

bool LanguageManager::FindCommon() {
    if (CommonManager) return true;
    CommonManager = ::CommonManager::Instance();
    CommonObj = CommonManager ? &CommonManager->object() : nullptr;
    return static_cast<bool>(CommonManager);
}

void LanguageManager::ChangeLanguage(LanguageConst::LanguageEnum language) {
    const std::string folder(LanguageConst::GetLanguagePath(language));
    std::erase_if(images, [](const bp::Ref<bp::Image>& image) { return !image; });
    for (const auto& image : images) {
        const std::string name = image->sprite ? CaptionName(*image->sprite) : std::string();
        if (name.empty()) continue;
        const std::string path = folder + name;
        if (auto sprite = bp::Resources::load<bp::Sprite>(path)) image->sprite = std::move(sprite);
        else bp::Log::warning("caption missing, the old one stays: " + path);
    }
    if (!FindCommon()) return;
    CommonManager->Language = language;
    SaveEvent::Run("the language",
                   [language] { bp::Engine::current().settings().setInt(SystemConst::Language, language); });
}

std::shared_ptr<const bp::Sprite> LanguageManager::Caption(const std::string& name) {
    const auto* common = ::CommonManager::Instance();
    const auto language = common ? common->Language : LanguageConst::JAPAN;
    return bp::Resources::load<bp::Sprite>(std::string(LanguageConst::GetLanguagePath(language)) + name);
}

std::string LanguageManager::CaptionName(const bp::Sprite& sprite) {
    const std::string& path = sprite.resourcePath();
    for (int language = LanguageConst::JAPAN; language <= LanguageConst::TRADITIONAL_CHINESE; ++language) {
        const auto folder = LanguageConst::GetLanguagePath(LanguageConst::ConvertToEnum(language));
        if (path.starts_with(folder)) return path.substr(folder.size());
    }
    return {};
}
