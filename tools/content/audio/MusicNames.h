#pragma once
// Names of the music clips that are not songs.
#include <array>
#include <string>
#include <string_view>

namespace content {

inline constexpr std::string_view kTitleClip = "TitleTheme";
inline constexpr std::string_view kBonusLoopClip = "BonusStage";
inline constexpr std::string_view kBonusFinishClip = "BonusFinish";
inline constexpr std::string_view kInstrumentalSuffix = "_inst";
// Songs (by song index) whose instrumental plays on the home screen.
inline constexpr std::array<int, 3> kHomeSongs{3, 4, 5};

}  // namespace content
