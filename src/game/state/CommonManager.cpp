#include "game/state/CommonManager.h"

#include "game/online/RecordOutbox.h"
#include "game/state/SystemConst.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/device/SystemLanguage.h"
#include "platform/store/SettingsStore.h"

using Common::SystemConst;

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

}  // namespace

void CommonManager::onCreate() {
    if (!KeepFirstAndSurvive()) return;
    if (bp::Engine::current().settings().hasKey(SystemConst::Init)) LoadState();
    else WriteFirstLaunchState();
    RecordOutbox::Current().Send();  // records that found no server last time
}

void CommonManager::LoadState() {
    auto& store = bp::Engine::current().settings();
    Language = Language::LanguageConst::ConvertToEnum(store.getInt(SystemConst::Language));
    ClothPurchasedFlag = ClothFlag::ClothPurchased::ConvertToEnum(store.getInt(SystemConst::PurchasedCloth));
    HousePurchasedFlag = HouseFlag::HousePurchased::ConvertToEnum(store.getInt(SystemConst::PurchasedHouse));
    HouseSelectedFlag = HouseFlag::HousePurchased::ConvertToEnum(store.getInt(SystemConst::SelectedHouse));
    MoneyNum = store.getInt(SystemConst::Money);
    bgmVoloume = store.getFloat(SystemConst::BGM);
    seVoloume = store.getFloat(SystemConst::SE);
    store.setString(SystemConst::LastLogin, bp::localDateTime());
    EasyClearFlag = MusicNum::MusicNumber::ConvertToMusicFlag(store.getInt(SystemConst::EASY_CLEAR));
    NormalClearFlag = MusicNum::MusicNumber::ConvertToMusicFlag(store.getInt(SystemConst::NORMAL_CLEAR));
    HardClearFlag = MusicNum::MusicNumber::ConvertToMusicFlag(store.getInt(SystemConst::HARD_CLEAR));
}

void CommonManager::WriteFirstLaunchState() {
    auto& store = bp::Engine::current().settings();
    Language = DeviceLanguage();
    store.setInt(SystemConst::Language, Language);
    const std::string now = bp::localDateTime();
    store.setString(SystemConst::FirsrtLogin, now);
    store.setString(SystemConst::LastLogin, now);
    ClothPurchasedFlag = ClothFlag::ClothPurchased::idol;
    store.setInt(SystemConst::PurchasedCloth, 1);
    HousePurchasedFlag = HouseFlag::HousePurchased::corrugatedboardA;
    store.setInt(SystemConst::PurchasedHouse, 1);
    HouseSelectedFlag = HouseFlag::HousePurchased::corrugatedboardA;
    store.setInt(SystemConst::SelectedHouse, 1);
    MoneyNum = 1000;
    store.setInt(SystemConst::Money, 1000);
    store.setInt(SystemConst::Init, 1);
    store.setFloat(SystemConst::BGM, bgmVoloume);
    store.setFloat(SystemConst::SE, seVoloume);
    EasyClearFlag = NormalClearFlag = HardClearFlag = MusicNum::MusicNumber::ConvertToMusicFlag(0);
    store.setInt(SystemConst::EASY_CLEAR, 0);
    store.setInt(SystemConst::NORMAL_CLEAR, 0);
    store.setInt(SystemConst::HARD_CLEAR, 0);
    store.setString(SystemConst::USER_NAME, SystemConst::DEFAULT_USER_NAME);
    store.setInt(SystemConst::ICON_ID_KEY, 0);
}

void CommonManager::onUpdate() { tm += bp::Time::deltaTime(); }

void CommonManager::PlayCount() {
    auto& store = bp::Engine::current().settings();
    store.setInt(SystemConst::TotalPlay, store.getInt(SystemConst::TotalPlay, 0) + 1);
}
