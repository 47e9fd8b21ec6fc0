#pragma once
// Resource paths, and the names of note kinds, difficulties and bonus pieces
// as charts, stores and the stage's tags spell them.
#include <string_view>

namespace Common::SystemConst {

inline constexpr std::string_view NOTE = "note";
inline constexpr std::string_view OJAMA = "ojama";
inline constexpr std::string_view ESAY = "easy";
inline constexpr std::string_view COIN = "coin";
inline constexpr std::string_view CASH = "cash";
inline constexpr std::string_view CASHS = "cashs";
inline constexpr std::string_view CHART_PATH = "Charts/Chart_";
inline constexpr std::string_view BGM_PATH = "BGM/";
inline constexpr std::string_view MUSIC_LIST_JSON_PATH = "Music/MusicList";
inline constexpr std::string_view MUSIC_COVER_PATH = "Music/Cover/";
// A song's title caption is this followed by its clip's name ("songBeside").
inline constexpr std::string_view SONG_TITLE_CAPTION = "song";
inline constexpr std::string_view DEFAULT_USER_NAME = "こけし";

}  // namespace Common::SystemConst
