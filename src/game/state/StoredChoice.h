#pragma once
// Every stored value the game reads, within its key's range. A number out of
// its range reads as the nearest valid one (an amount, a count) or as its
// default (a choice, a set of flags), with one log line naming the key.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/ClothPurchased.h"
#include "game/state/HousePurchased.h"
#include "game/state/LanguageConst.h"
#include "game/state/MusicNumber.h"

namespace bp {
class SettingsStore;
}

namespace StoredChoice {

inline constexpr int IconCount = 12;  // the ranking icons the content ships
inline constexpr std::int64_t MoneyMax = 2'000'000'000;
inline constexpr std::int64_t CountMax = INT32_MAX;  // scores and counts the server takes
// The bonus stage's best: 59 pieces, each a bundle of 100000.
inline constexpr std::int64_t BonusMax = 59 * 100'000;

// A whole number from `min` to `max`; the nearest bound when outside, `fallback` when absent.
std::int64_t Bounded(const bp::SettingsStore& store, std::string_view key, std::int64_t min, std::int64_t max,
                     std::int64_t fallback);

// "Money": 0 to 2,000,000,000.
std::int64_t Money(const bp::SettingsStore& store);
// "Language"; `fallback` when it names no language.
Language::LanguageConst::LanguageEnum Language(const bp::SettingsStore& store,
                                               Language::LanguageConst::LanguageEnum fallback);
// "SelectedHouse": the bit of one house; the first house otherwise.
HouseFlag::HousePurchased::HousePurchasedBit SelectedHouse(const bp::SettingsStore& store);
// "PurchasedCloth" and "PurchasedHouse": sets of known members holding the
// first one; the first one alone otherwise.
ClothFlag::ClothPurchased::ClothPurchasedBit PurchasedCloth(const bp::SettingsStore& store);
HouseFlag::HousePurchased::HousePurchasedBit PurchasedHouse(const bp::SettingsStore& store);
// "EasyClear", "NormalClear", "HardClear": sets of known songs; none otherwise.
MusicNum::MusicNumber::MusicFlag Cleared(const bp::SettingsStore& store, std::string_view key);
// "BGM" and "SE": 0 to 1; silence when absent or not a number.
float Volume(const bp::SettingsStore& store, std::string_view key);
// "selectIcon": an icon number; 0 otherwise.
int Icon(const bp::SettingsStore& store);
// "costumesused": the number of the outfit worn; 0 otherwise.
int Outfit(const bp::SettingsStore& store);
// "username": a name the name rule takes; the default name otherwise.
std::string UserName(const bp::SettingsStore& store);

}  // namespace StoredChoice
