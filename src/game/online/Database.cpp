/*
 * Builds play records from the settings store and hands them to the outbox. QueueRecord first adds
 * the elapsed play time to the stored total, then reads the whole form back from the store, so
 * whatever the record should contain has to be stored before that call. post_data queues a record
 * as its own save event and then sends, while SendQueued sends what is waiting and finishes when
 * the outbox stops sending. Starting up also gives the player an id if the store has none.
 */
#include "game/online/Database.h"

#include <cstring>
#include <random>

#include "game/online/PlayTime.h"
#include "game/online/RecordOutbox.h"
#include "game/state/CommonManager.h"
#include "game/state/HousePurchased.h"
#include "game/state/SaveEvent.h"
#include "game/state/StoreKeys.h"
#include "game/state/StoredChoice.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SecureRandom.h"
#include "platform/store/SettingsStore.h"

namespace SystemConst = Common::SystemConst;

void Database::onStart() {
    State();
    auto& store = bp::Engine::current().settings();
    if (!store.hasKey(SystemConst::UserId))
        SaveEvent::Run("the player's id", [&] { store.setString(SystemConst::UserId, CreateRandomString(10)); });
}

CommonManager* Database::State() {
    // Looked up again on each call until an instance is found, then kept.
    if (!cm) cm = CommonManager::Instance();
    return cm.get();
}

std::string Database::CreateRandomString(int length) {
    std::string out;
    for (int i = 0; i < length; ++i) {
        std::byte bytes[4];
        bp::SecureRandom::fill(bytes);
        std::uint32_t bits = 0;
        // Assembles the bytes with bytes[0] lowest: 01 02 03 04 becomes 0x04030201. Each character
        // gets its own seed and generator.
        for (int b = 3; b >= 0; --b) bits = (bits << 8) | std::to_integer<std::uint32_t>(bytes[b]);
        std::mt19937 generator(bits);
        // Both bounds are inclusive, so the last index is 35 for the 36 characters.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(Alphabet.size()) - 1);
        out += Alphabet[pick(generator)];
    }
    return out;
}

void Database::AddPlayTime(CommonManager* state) {
    auto& store = bp::Engine::current().settings();
    std::int64_t total = PlayTime::ParseSeconds(store.getString(SystemConst::TotalPlayTime, PlayTime::Zero));
    if (state) {
        // The cast drops any fraction of a second, and the reset keeps the same time from being
        // added to the next record again.
        total += static_cast<std::int64_t>(state->tm);
        state->tm = 0;
    }
    store.setString(SystemConst::TotalPlayTime, PlayTime::Format(total));
}

Database::Form Database::RecordForm() {
    const auto& store = bp::Engine::current().settings();
    auto text = [&](std::string_view key) { return store.getString(key); };
    // Within what the server takes, so that a damaged value never has the record refused.
    auto number = [&](std::string_view key, std::int64_t max) {
        return std::to_string(StoredChoice::Bounded(store, key, 0, max, 0));
    };
    using StoredChoice::CountMax;
    Form form{
        {"userid", text(SystemConst::UserId)},
        {"playmusic", text(SystemConst::PlayMusic)},
        {"difficulty", text(SystemConst::Difficulty)},
        {"score", number(SystemConst::Score, CountMax)},
        {"numberofsuccesses", number(SystemConst::Successes, CountMax)},
        {"numberoffailures", number(SystemConst::Failures, CountMax)},
        {"numberofavoidances", number(SystemConst::Avoidances, CountMax)},
        {"costumesused", std::to_string(StoredChoice::Outfit(store))},
        {"bonusstageresult", number(SystemConst::Bonusstage, StoredChoice::BonusMax)},
        {"firstlogin", text(SystemConst::FirsrtLogin)},
        {"totalplaystage", number(SystemConst::TotalPlay, CountMax)},
        {"costumeinformation", std::to_string(StoredChoice::PurchasedCloth(store))},
        {"backgroundinformation", std::to_string(StoredChoice::PurchasedHouse(store))},
        {"money", std::to_string(StoredChoice::Money(store))},
        {"langeuagesetting", std::to_string(StoredChoice::Language(store, Language::LanguageConst::JAPAN))},
        {"backgroundsetting",
         std::to_string(HouseFlag::HousePurchased::ConvertToNumber(StoredChoice::SelectedHouse(store)))},
        {"lastlogin", text(SystemConst::LastLogin)},
        {"totalplaytime", text(SystemConst::TotalPlayTime)},
        {"terminalmodel", bp::deviceModel()},
        {"terminalOS", bp::operatingSystem()},
        {"userName", StoredChoice::UserName(store)},
        {"icon", std::to_string(StoredChoice::Icon(store))},
    };
    // Appended only when stored, so the form has 22 or 23 entries.
    if (const std::string performance = text(SystemConst::Performance); !performance.empty())
        form.emplace_back("performance", performance);
    return form;
}

void Database::QueueRecord(CommonManager* state) {
    // Must come before RecordForm, which reads the total this call stores.
    AddPlayTime(state);
    RecordOutbox::Current().Add(RecordForm());
}

bp::Task Database::post_data() {
    SaveEvent::Run("a play record", [this] { QueueRecord(State()); });
    // No co_await here: the record is queued before this call returns, and only the sending is
    // left to the returned task.
    return SendQueued();
}

bp::Task Database::SendQueued() {
    RecordOutbox& outbox = RecordOutbox::Current();
    outbox.Send();
    // The reference lets the wait end if the outbox goes away while sending.
    const bp::Ref<RecordOutbox> sending(&outbox);
    auto over = [sending] { return !sending || !sending->Sending(); };
    co_await bp::waitUntil(over);
}
