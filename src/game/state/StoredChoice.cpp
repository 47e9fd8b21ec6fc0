/*
 * Reads saved values and lets through only those the game can use. Amounts go through Bounded,
 * which moves a bad number to the nearest limit; choices and flag sets go through Checked, which
 * swaps it for a default, since the nearest number would be an unrelated choice. Volumes and the
 * user name have checks of their own. The replacement is only returned, not written back, so the
 * store keeps what it held.
 */
#include "game/state/StoredChoice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "game/state/ClothPurchased.h"
#include "game/state/ResourcePaths.h"
#include "game/state/StoreKeys.h"
#include "platform/store/SettingsStore.h"
#include "rules/PlayerName.h"

namespace SystemConst = Common::SystemConst;

namespace StoredChoice {
namespace {

// Goes through warnOnce because the bad value stays in the store and would be met again on the
// next read.
void LogOutOfRange(const bp::SettingsStore& store, std::string_view key, const std::string& held,
                   const std::string& readAs) {
    store.warnOnce("settings: \"" + std::string(key) + "\" holds " + held + ", out of its range; read as " + readAs);
}

// An absent key yields the fallback, which then passes through valid like a stored number. The
// fallback itself is returned even if valid refuses it, so callers must pass a usable one.
template <class Valid>
std::int64_t Checked(const bp::SettingsStore& store, std::string_view key, std::int64_t fallback, Valid valid) {
    const std::int64_t value = store.getInt(key, fallback);
    if (valid(value)) return value;
    LogOutOfRange(store, key, std::to_string(value), std::to_string(fallback));
    return fallback;
}

bool Below(std::int64_t value, std::int64_t count) { return value >= 0 && value < count; }

// A set of the first `members` bits that holds the first one.
bool OwnedSet(std::int64_t value, int members) {
    // With 10 members the limit is 1 << 10 = 1024, so odd numbers from 1 to 1023 pass: 9 (bits 0
    // and 3) is a set, 8 lacks the first member, and 1025 has an unknown bit. The 64-bit shift
    // leaves room for more than 31 members.
    return value >= 1 && value < (std::int64_t{1} << members) && (value & 1);
}

}  // namespace

std::int64_t Bounded(const bp::SettingsStore& store, std::string_view key, std::int64_t min, std::int64_t max,
                     std::int64_t fallback) {
    const std::int64_t value = store.getInt(key, fallback);
    // Clamps the fallback too, when the key is absent. min must not exceed max, as std::clamp
    // requires.
    const std::int64_t bounded = std::clamp(value, min, max);
    if (bounded != value) LogOutOfRange(store, key, std::to_string(value), std::to_string(bounded));
    return bounded;
}

// The key needs its SystemConst:: prefix, as a plain Money here would name this function; Language
// and the other functions named like their keys need it as well.
std::int64_t Money(const bp::SettingsStore& store) { return Bounded(store, SystemConst::Money, 0, MoneyMax, 0); }

Language::LanguageConst::LanguageEnum Language(const bp::SettingsStore& store,
                                               Language::LanguageConst::LanguageEnum fallback) {
    using L = Language::LanguageConst;
    return L::ConvertToEnum(static_cast<int>(Checked(store, SystemConst::Language, fallback, [](std::int64_t value) {
        // The count is taken from the last enumerator, so a language added after it must replace
        // it here or it reads as the fallback.
        return Below(value, L::TRADITIONAL_CHINESE + 1);
    })));
}

HouseFlag::HousePurchased::HousePurchasedBit SelectedHouse(const bp::SettingsStore& store) {
    using H = HouseFlag::HousePurchased;
    return H::ConvertToEnum(
        static_cast<int>(Checked(store, SystemConst::SelectedHouse, H::corrugatedboardA, [](std::int64_t value) {
            // Exactly one bit, at an index that has a name: 64 is bit 6 and passes, 3 has two
            // bits, and 1024 is bit 10, past the ten houses. The sign is tested first because the
            // bit functions take unsigned values.
            return value > 0 && value <= INT32_MAX && std::has_single_bit(static_cast<std::uint64_t>(value)) &&
                   std::countr_zero(static_cast<std::uint64_t>(value)) < static_cast<int>(H::Names.size());
        })));
}

ClothFlag::ClothPurchased::ClothPurchasedBit PurchasedCloth(const bp::SettingsStore& store) {
    using C = ClothFlag::ClothPurchased;
    return C::ConvertToEnum(
        static_cast<int>(Checked(store, SystemConst::PurchasedCloth, C::idol, [](std::int64_t value) {
            return OwnedSet(value, static_cast<int>(C::Names.size()));
        })));
}

HouseFlag::HousePurchased::HousePurchasedBit PurchasedHouse(const bp::SettingsStore& store) {
    using H = HouseFlag::HousePurchased;
    return H::ConvertToEnum(
        static_cast<int>(Checked(store, SystemConst::PurchasedHouse, H::corrugatedboardA, [](std::int64_t value) {
            return OwnedSet(value, static_cast<int>(H::Names.size()));
        })));
}

MusicNum::MusicNumber::MusicFlag Cleared(const bp::SettingsStore& store, std::string_view key) {
    using M = MusicNum::MusicNumber;
    // Zero is valid here, unlike in the owned sets: it means no song is cleared.
    return M::ConvertToMusicFlag(static_cast<int>(
        Checked(store, key, 0, [](std::int64_t value) { return value >= 0 && value <= M::DifficultyClear(); })));
}

float Volume(const bp::SettingsStore& store, std::string_view key) {
    const float value = store.getFloat(key, 0.0f);
    // NaN is tested first because every comparison with it is false, so std::clamp would hand it
    // back. It also differs from the 0 read in its place, so the next line logs it.
    const float read = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (read != value) LogOutOfRange(store, key, std::to_string(value), std::to_string(read));
    return read;
}

int Icon(const bp::SettingsStore& store) {
    return static_cast<int>(
        Checked(store, SystemConst::ICON_ID_KEY, 0, [](std::int64_t value) { return Below(value, IconCount); }));
}

int Outfit(const bp::SettingsStore& store) {
    // An index into the outfit names, not a flag; whether that outfit is owned is not checked
    // here.
    return static_cast<int>(Checked(store, SystemConst::CostumeSused, 0, [](std::int64_t value) {
        return Below(value, static_cast<std::int64_t>(ClothFlag::ClothPurchased::Names.size()));
    }));
}

std::string UserName(const bp::SettingsStore& store) {
    std::string name = store.getString(SystemConst::USER_NAME, SystemConst::DEFAULT_USER_NAME);
    // The result is empty for an acceptable name and otherwise holds the reason, which goes into
    // the log line; the name itself does not.
    if (const auto problem = rules::PlayerNameProblem(name)) {
        store.warnOnce("settings: \"" + std::string(SystemConst::USER_NAME) + "\" holds a name that is " + *problem +
                       "; read as the default name");
        name = SystemConst::DEFAULT_USER_NAME;
    }
    return name;
}

}  // namespace StoredChoice
