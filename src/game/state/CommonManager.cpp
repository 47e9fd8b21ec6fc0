/*
 * Loads the saved state into the fields of the one CommonManager and writes the values a new save
 * needs. onCreate picks the path by the "Init" key: a known save is read and its last login
 * renewed, while a save without the key is completed first and then read. Both paths fill the
 * fields through ReadStoredState, which ReadBackStoredState also uses to bring them back in line
 * with the store. Writes go through SaveEvent.
 */
#include "game/state/CommonManager.h"

#include "game/online/RecordOutbox.h"
#include "game/play/PendingPerformance.h"
#include "game/state/ResourcePaths.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredChoice.h"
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
        // English, Other and a value not named here all end at the English return below.
        case bp::SystemLanguage::Other: break;
    }
    return L::ENGLISH;
}

// The fields kept in the store, as it holds them now.
void ReadStoredState(CommonManager& cm, const bp::SettingsStore& store) {
    // Choices that live just in memory, such as MusicNum, MusicDifficulty, musicFlag and
    // BeforeSceneName, are not touched here, so reading the store back does not undo them.
    cm.Language = StoredChoice::Language(store, DeviceLanguage());
    cm.ClothPurchasedFlag = StoredChoice::PurchasedCloth(store);
    cm.HousePurchasedFlag = StoredChoice::PurchasedHouse(store);
    cm.HouseSelectedFlag = StoredChoice::SelectedHouse(store);
    cm.MoneyNum = static_cast<int>(StoredChoice::Money(store));
    cm.bgmVoloume = StoredChoice::Volume(store, SystemConst::BGM);
    cm.seVoloume = StoredChoice::Volume(store, SystemConst::SE);
    cm.EasyClearFlag = StoredChoice::Cleared(store, SystemConst::EASY_CLEAR);
    cm.NormalClearFlag = StoredChoice::Cleared(store, SystemConst::NORMAL_CLEAR);
    cm.HardClearFlag = StoredChoice::Cleared(store, SystemConst::HARD_CLEAR);
}

}  // namespace

void CommonManager::onCreate() {
    // An object that is not kept stops here, before it can load, write or send anything.
    if (!KeepFirstAndSurvive()) return;
    if (bp::Engine::current().settings().hasKey(SystemConst::Init)) LoadState();
    else WriteFirstLaunchState();
    // Runs after either branch has filled the fields, since it is handed this object.
    PendingPerformance::SettleLeftOver(*this);
    RecordOutbox::Current().Send();  // records that found no server last time
}

void CommonManager::ReadBackStoredState() { ReadStoredState(*this, bp::Engine::current().settings()); }

void CommonManager::LoadState() {
    auto& store = bp::Engine::current().settings();
    ReadStoredState(*this, store);
    SaveEvent::Run("the time of this start", [&] { store.setString(SystemConst::LastLogin, bp::localDateTime()); });
}

// Writes only the values the store lacks, so a save that lost its "Init" keeps
// its progress; all in one event, so a set-up cut short runs again.
void CommonManager::WriteFirstLaunchState() {
    SaveEvent::Run("the first start's state", [this] { WriteFirstLaunchValues(); });
    // Read back from the store instead of being set directly, so values an incomplete save already
    // held win over the first-launch ones, and the fields match what the store really holds.
    ReadStoredState(*this, bp::Engine::current().settings());
}

void CommonManager::WriteFirstLaunchValues() {
    auto& store = bp::Engine::current().settings();
    if (const auto held = store.entries(); !held.empty())
        bp::Log::warning("settings: the save has no \"Init\" but holds " + std::to_string(held.size()) +
                         " values; they are kept and only the missing first-launch values are written");
    // The three helpers leave an existing key alone: a save that holds 300 under Money keeps 300,
    // and one without the key gets 1000.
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
    // Taken once, so on a new save the first and last login are the same text.
    const std::string now = bp::localDateTime();
    textIfAbsent(SystemConst::FirsrtLogin, now);
    // Written even if the key exists, because this start is the latest login whatever the save
    // held before.
    store.setString(SystemConst::LastLogin, now);
    intIfAbsent(SystemConst::PurchasedCloth, ClothFlag::ClothPurchased::idol);
    intIfAbsent(SystemConst::PurchasedHouse, HouseFlag::HousePurchased::corrugatedboardA);
    intIfAbsent(SystemConst::SelectedHouse, HouseFlag::HousePurchased::corrugatedboardA);
    intIfAbsent(SystemConst::Money, 1000);
    // The fields have not been read from the store yet when onCreate leads here, so both volumes
    // are still their initial 1.0.
    floatIfAbsent(SystemConst::BGM, bgmVoloume);
    floatIfAbsent(SystemConst::SE, seVoloume);
    intIfAbsent(SystemConst::EASY_CLEAR, 0);
    intIfAbsent(SystemConst::NORMAL_CLEAR, 0);
    intIfAbsent(SystemConst::HARD_CLEAR, 0);
    textIfAbsent(SystemConst::USER_NAME, SystemConst::DEFAULT_USER_NAME);
    intIfAbsent(SystemConst::ICON_ID_KEY, 0);
    // Written last, as the mark that the values above are in place; onCreate tests this key to
    // choose between loading and first-launch set-up.
    store.setInt(SystemConst::Init, 1);
}

void CommonManager::onUpdate() { tm += bp::Time::deltaTime(); }

void CommonManager::PlayCount() {
    auto& store = bp::Engine::current().settings();
    SaveEvent::Run("the count of performances", [&] {
        // The old count is read with an upper bound of CountMax - 1, so the sum stays within
        // CountMax and cannot overflow. A stored 41 becomes 42. Reading inside the event keeps the
        // read and the write together.
        store.setInt(SystemConst::TotalPlay,
                     StoredChoice::Bounded(store, SystemConst::TotalPlay, 0, StoredChoice::CountMax - 1, 0) + 1);
    });
}
