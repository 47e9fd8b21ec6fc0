#pragma once
// Stored numbers that the game uses as an index or sends to the server. One
// out of its range reads as its default, with a log line naming the key;
// every other stored number is read as it is.
#include "game/state/HousePurchased.h"
#include "game/state/LanguageConst.h"

namespace bp {
class SettingsStore;
}

namespace StoredChoice {

inline constexpr int IconCount = 12;  // the ranking icons the content ships

// "Language"; `fallback` when it names no language.
Language::LanguageConst::LanguageEnum Language(const bp::SettingsStore& store,
                                               Language::LanguageConst::LanguageEnum fallback);
// "SelectedHouse": the bit of one house; the first house otherwise.
HouseFlag::HousePurchased::HousePurchasedBit SelectedHouse(const bp::SettingsStore& store);
// "selectIcon": an icon number; 0 otherwise.
int Icon(const bp::SettingsStore& store);
// "costumesused": the number of the outfit worn; 0 otherwise.
int Outfit(const bp::SettingsStore& store);

}  // namespace StoredChoice
