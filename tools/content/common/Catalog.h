#pragma once
// The ten songs in catalogue order (song index = position). Every generator
// part takes song names, cover names and clip names from here.
#include <array>
#include <string_view>

namespace content {

struct SongEntry {
    std::string_view name;       // display name, the key in the song list
    std::string_view slug;       // ASCII identifier used in file names
    std::string_view coverName;  // "Music/Cover/" + coverName
    std::string_view clipName;   // "BGM/" + clipName
};

inline constexpr std::array<SongEntry, 10> kSongs{{
    {"Shooting Star", "ShootingStar", "Cover_ShootingStar", "ShootingStar"},
    {"マジカルラジカル", "MagicalRadical", "Cover_MagicalRadical", "MagicalRadical"},
    {"ここでは私が主役", "KokodewaWatashigaShuyaku", "Cover_KokodewaWatashigaShuyaku", "KokodewaWatashigaShuyaku"},
    {"Beside", "Beside", "Cover_Beside", "Beside"},
    {"おうちに帰りたいな", "OuchiniKaeritaina", "Cover_OuchiniKaeritaina", "OuchiniKaeritaina"},
    {"森のパーティ", "MorinoParty", "Cover_MorinoParty", "MorinoParty"},
    {"Spirit of word", "SpiritOfWord", "Cover_SpiritOfWord", "SpiritOfWord"},
    {"イソガバハシレ", "IsogabaHashire", "Cover_IsogabaHashire", "IsogabaHashire"},
    {"いつか巡り会う", "ItsukaMeguriau", "Cover_ItsukaMeguriau", "ItsukaMeguriau"},
    {"オヤスミ", "Oyasumi", "Cover_Oyasumi", "Oyasumi"},
}};

inline constexpr std::array<std::string_view, 11> kOutfits{
    "idol", "science", "flower", "kindergarten", "bakery", "police", "pet", "salon", "hospital", "chef", "baseball"};

inline constexpr std::array<std::string_view, 10> kHouses{
    "corrugatedboardA",   "corrugatedboardB",   "corrugatedboardC",   "retroA",   "retroB", "retroC",
    "palatialresidenceA", "palatialresidenceB", "palatialresidenceC", "goldhouse"};

inline constexpr std::array<std::string_view, 4> kLanguageFolders{"Japan", "English", "SimpleChinese",
                                                                  "TraditionalChinese"};

// Month folder names of the comics, as the resource paths spell them ("jul").
inline constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace content
