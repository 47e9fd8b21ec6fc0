#include "game/state/CommonManager.h"

#include "game/online/RecordOutbox.h"
#include "game/state/StoredChoice.h"
#include "game/state/ResourcePaths.h"
#include "game/state/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/device/SystemLanguage.h"
#include "platform/store/SettingsStore.h"

namespace SystemConst = Common::SystemConst;

namespace {

Language::LanguageConst::LanguageEnum DeviceLanguage() {
    using L = Language::LanguageConst;
    switch (bp::systemLanguage()) {
        case bp::SystemLanguage::Japanese: return L::JAPAN;
        case bp::SystemLanguage::SimplifiedChinese: return L::SIMPLE_CHINESE;
        case bp::SystemLanguage::TraditionalChinese: return L::TRADITIONAL_CHINESE;
        case bp::SystemLanguage::English:
        case bp::SystemLanguage::Other: break;
    }
    return L::ENGLISH;
}

// The fields kept in the store, as it holds them now.
void ReadStoredState(CommonManager& cm, const bp::SettingsStore& store) {
    cm.Language = StoredChoice::Language(store, DeviceLanguage());
    cm.ClothPurchasedFlag = ClothFlag::ClothPurchased::ConvertToEnum(store.getInt(SystemConst::PurchasedCloth));
    cm.HousePurchasedFlag = HouseFlag::HousePurchased::ConvertToEnum(store.getInt(SystemConst::PurchasedHouse));
    cm.HouseSelectedFlag = StoredChoice::SelectedHouse(store);
    cm.MoneyNum = store.getInt(SystemConst::Money);
    cm.bgmVoloume = store.getFloat(SystemConst::BGM);
    cm.seVoloume = store.getFloat(SystemConst::SE);
    cm.EasyClearFlag = MusicNum::MusicNumber::ConvertToMusicFlag(store.getInt(SystemConst::EASY_CLEAR));
    cm.NormalClearFlag = MusicNum::MusicNumber::ConvertToMusicFlag(store.getInt(SystemConst::NORMAL_CLEAR));
    cm.HardClearFlag = MusicNum::MusicNumber::ConvertToMusicFlag(store.getInt(SystemConst::HARD_CLEAR));
}

}  // namespace

void CommonManager::onCreate() {
    if (!KeepFirstAndSurvive()) return;
    if (bp::Engine::current().settings().hasKey(SystemConst::Init)) LoadState();
    else WriteFirstLaunchState();
    RecordOutbox::Current().Send();  // records that found no server last time
}

void CommonManager::LoadState() {
    auto& store = bp::Engine::current().settings();
    ReadStoredState(*this, store);
    store.setString(SystemConst::LastLogin, bp::localDateTime());
}

// Writes only the values the store lacks, so a save that lost its "Init" keeps
// its progress; "Init" comes last, so a set-up cut short runs again.
void CommonManager::WriteFirstLaunchState() {
    auto& store = bp::Engine::current().settings();
    if (const auto held = store.entries(); !held.empty())
        bp::Log::warning("settings: the save has no \"Init\" but holds " + std::to_string(held.size()) +
                         " values; they are kept and only the missing first-launch values are written");
    auto intIfAbsent = [&](std::string_view key, int value) {
        if (!store.hasKey(key)) store.setInt(key, value);
    };
    auto floatIfAbsent = [&](std::string_view key, float value) {
        if (!store.hasKey(key)) store.setFloat(key, value);
    };
    auto textIfAbsent = [&](std::string_view key, std::string_view value) {
        if (!store.hasKey(key)) store.setString(key, value);
    };
    intIfAbsent(SystemConst::Language, DeviceLanguage());
    const std::string now = bp::localDateTime();
    textIfAbsent(SystemConst::FirsrtLogin, now);
    store.setString(SystemConst::LastLogin, now);
    intIfAbsent(SystemConst::PurchasedCloth, ClothFlag::ClothPurchased::idol);
    intIfAbsent(SystemConst::PurchasedHouse, HouseFlag::HousePurchased::corrugatedboardA);
    intIfAbsent(SystemConst::SelectedHouse, HouseFlag::HousePurchased::corrugatedboardA);
    intIfAbsent(SystemConst::Money, 1000);
    floatIfAbsent(SystemConst::BGM, bgmVoloume);
    floatIfAbsent(SystemConst::SE, seVoloume);
    intIfAbsent(SystemConst::EASY_CLEAR, 0);
    intIfAbsent(SystemConst::NORMAL_CLEAR, 0);
    intIfAbsent(SystemConst::HARD_CLEAR, 0);
    textIfAbsent(SystemConst::USER_NAME, SystemConst::DEFAULT_USER_NAME);
    intIfAbsent(SystemConst::ICON_ID_KEY, 0);
    store.setInt(SystemConst::Init, 1);
    ReadStoredState(*this, store);
}

void CommonManager::onUpdate() { tm += bp::Time::deltaTime(); }

void CommonManager::PlayCount() {
    auto& store = bp::Engine::current().settings();
    store.setInt(SystemConst::TotalPlay, store.getInt(SystemConst::TotalPlay, 0) + 1);
}
