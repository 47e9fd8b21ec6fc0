/*
 * Moves the registered images between language folders while keeping each picture's name.
 * ChangeLanguage requests the folder's content and calls ShowLanguage at once if it is present;
 * otherwise ChangeWhenPresent polls each frame until it is. Only ShowLanguage writes the choice to
 * CommonManager and the settings store, so a failed fetch changes neither.
 */
#include "game/settings/LanguageManager.h"

#include <string>

#include "game/state/CommonManager.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/ContentFetch.h"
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
    // Recorded before the fetch, so a task still waiting can tell it was overtaken: if English is
    // arriving when Japanese is chosen, the English task ends without showing anything.
    wanted_ = language;
    const int fetch = bp::ContentFetch::request({std::string(LanguageConst::GetLanguagePath(language))});
    if (bp::ContentFetch::state(fetch) == bp::ContentFetch::State::Present) ShowLanguage(language);
    else startTask(ChangeWhenPresent(fetch, language));
}

bp::Task LanguageManager::ChangeWhenPresent(int fetch, LanguageConst::LanguageEnum language) {
    while (bp::ContentFetch::state(fetch) == bp::ContentFetch::State::Arriving) co_await bp::nextFrame();
    if (bp::ContentFetch::state(fetch) == bp::ContentFetch::State::Failed)
        bp::Log::error("the captions of the language cannot be fetched: " + bp::ContentFetch::error(fetch));
    else if (wanted_ == language) ShowLanguage(language);
}

void LanguageManager::ShowLanguage(LanguageConst::LanguageEnum language) {
    const std::string folder(LanguageConst::GetLanguagePath(language));
    // Drops references to images that no longer exist, since the loop below dereferences every
    // entry.
    std::erase_if(images, [](const bp::Ref<bp::Image>& image) { return !image; });
    for (const auto& image : images) {
        const std::string name = image->sprite ? CaptionName(*image->sprite) : std::string();
        // An image with no sprite, or with one from outside the language folders, has no
        // counterpart to load and is left alone.
        if (name.empty()) continue;
        const std::string path = folder + name;
        if (auto sprite = bp::Resources::load<bp::Sprite>(path)) image->sprite = std::move(sprite);
        else bp::Log::warning("caption missing, the old one stays: " + path);
    }
    // Without a CommonManager the pictures have changed, but the choice is neither kept nor
    // stored.
    if (!FindCommon()) return;
    CommonManager->Language = language;
    SaveEvent::Run("the language",
                   [language] { bp::Engine::current().settings().setInt(SystemConst::Language, language); });
}

std::shared_ptr<const bp::Sprite> LanguageManager::Caption(const std::string& name) {
    return bp::Resources::load<bp::Sprite>(CaptionFolder() + name);
}

std::string LanguageManager::CaptionFolder() {
    const auto* common = ::CommonManager::Instance();
    return std::string(LanguageConst::GetLanguagePath(common ? common->Language : LanguageConst::JAPAN));
}

std::string LanguageManager::CaptionName(const bp::Sprite& sprite) {
    const std::string& path = sprite.resourcePath();
    // Relies on JAPAN and TRADITIONAL_CHINESE being the first and last enum values; pictures of a
    // language added outside that range would get an empty name and never be switched.
    for (int language = LanguageConst::JAPAN; language <= LanguageConst::TRADITIONAL_CHINESE; ++language) {
        const auto folder = LanguageConst::GetLanguagePath(LanguageConst::ConvertToEnum(language));
        if (path.starts_with(folder)) return path.substr(folder.size());
    }
    return {};
}
