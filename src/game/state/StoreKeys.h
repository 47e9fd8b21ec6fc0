/*
 * Names each stored value once, so the code that writes it and the code that reads it meet at the
 * same key. MoneyScript, for example, writes under Money what StoredChoice reads back and checks.
 * The strings are part of existing saves: after a change to one, the old value is no longer found
 * and its reader returns the default.
 */
#pragma once
// The keys of the settings store: the saved game, the settings and the
// totals a play record is built from.
#include <string_view>

namespace Common::SystemConst {

inline constexpr std::string_view Init = "Init";
inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view Money = "Money";
// The two Purchased keys hold sets of bits, while SelectedHouse holds the single bit of one house.
inline constexpr std::string_view PurchasedCloth = "PurchasedCloth";
inline constexpr std::string_view PurchasedHouse = "PurchasedHouse";
inline constexpr std::string_view SelectedHouse = "SelectedHouse";
inline constexpr std::string_view BGM = "BGM";
inline constexpr std::string_view SE = "SE";
// Each of the three clear keys holds a set of songs as flags, read through StoredChoice::Cleared.
inline constexpr std::string_view EASY_CLEAR = "EasyClear";
inline constexpr std::string_view NORMAL_CLEAR = "NormalClear";
inline constexpr std::string_view HARD_CLEAR = "HardClear";
inline constexpr std::string_view SELECT_BGM = "Select_BGM";
inline constexpr std::string_view UserId = "userid";
inline constexpr std::string_view USER_NAME = "username";
inline constexpr std::string_view ICON_ID_KEY = "selectIcon";
inline constexpr std::string_view PlayMusic = "playmusic";
inline constexpr std::string_view Difficulty = "difficulty";
inline constexpr std::string_view Score = "score";
inline constexpr std::string_view Successes = "numberofsuccesses";
inline constexpr std::string_view Failures = "numberoffailures";
inline constexpr std::string_view Avoidances = "numberofavoidances";
// Holds an outfit's index, not a bit as in PurchasedCloth.
inline constexpr std::string_view CostumeSused = "costumesused";
inline constexpr std::string_view Bonusstage = "bonusstageresult";
inline constexpr std::string_view FirsrtLogin = "firstlogin";
inline constexpr std::string_view TotalPlay = "totalplaystage";
inline constexpr std::string_view LastLogin = "lastlogin";
inline constexpr std::string_view TotalPlayTime = "totalplaytime";
inline constexpr std::string_view MAX_COMBO = "maxcombo";
// The performance's taps and the bonus stage's pieces, as the play record carries them.
inline constexpr std::string_view Performance = "performance";
// Difficulty names; the easy one is ESAY in ResourcePaths.h, in this same namespace.
inline constexpr std::string_view NORMAL = "normal";
inline constexpr std::string_view HARD = "hard";

}  // namespace Common::SystemConst
