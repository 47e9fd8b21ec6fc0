/*
 * Gives each picture one spelling of its path, so that the code that draws it and the code that
 * looks it up cannot drift apart. Fixed pictures are constants, while families of pictures have
 * small functions that join a folder, a name or number and sometimes a state suffix. The counts
 * and name lists at the top set how far callers loop when they go through a family. The functions
 * only build text: they do not check that a name or number belongs to its family.
 */
#pragma once
// Resource paths of every picture the art part draws (without ".png").
// The drawers, the sprite index and the tests all take paths from here.
#include <array>
#include <string>
#include <string_view>

namespace content::paths {

// normalNote in Play.cpp has one colour per look, so a higher count needs more colours there.
inline constexpr int kNormalNoteLooks = 5;
// Look 0 has its own shape in ojamaNote, and the other number takes the second one.
inline constexpr int kOjamaLooks = 2;
inline constexpr int kHouseGrades = 4;
inline constexpr int kRankingIcons = 12;
inline constexpr int kRankBadges = 3;
inline constexpr int kComicPanels = 4;
// Steps 0 to 3: muted, then one to three lit bars.
inline constexpr int kVolumeSteps = 4;

// Month folder names of the comics; July is written in lower case.
inline constexpr std::array<std::string_view, 12> kComicMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Apart from "gray", which is the fallback, each name is matched by text in buttonColor; a new one
// stays gray until it is added there.
inline constexpr std::array<std::string_view, 5> kButtonColors{"pink", "blue", "green", "yellow", "gray"};
inline constexpr std::array<std::string_view, 3> kDifficulties{"easy", "normal", "hard"};
// The names are also the keys that glyph and iconColor compare with. A name added only here would
// get a blue button without a symbol.
inline constexpr std::array<std::string_view, 14> kIcons{"close",    "back",     "next",       "prev",    "pause",
                                                         "play",     "settings", "ranking",    "comic",   "home",
                                                         "tutorial", "music",    "volumeDown", "volumeUp"};
inline constexpr std::array<std::string_view, 7> kParticles{"sparkle", "glow", "smoke",    "heart",
                                                            "note",    "star", "coinSpark"};

// Makes a real std::string, since a string literal and a string_view cannot be joined with +.
inline std::string str(std::string_view v) { return std::string(v); }

// An "A" follows the outfit's name: outfit "x" gives "character/xA".
inline std::string character(std::string_view outfit) { return "character/" + str(outfit) + "A"; }
inline std::string homeGrade(int grade) { return "character/homeGrade" + std::to_string(grade); }
inline std::string backdrop(std::string_view house) { return "backdrop/home/" + str(house); }
inline std::string cover(std::string_view coverName) { return "Music/Cover/" + str(coverName); }
// The language folder comes first and the name may itself contain slashes, which comicLine relies
// on.
inline std::string caption(std::string_view languageFolder, std::string_view name) {
    return "TextImage/" + str(languageFolder) + "/" + str(name);
}
// month counts from 0 and is not checked, so it must stay below 12. comic(6, 0) gives
// "comic/jul/0".
inline std::string comic(int month, int panel) {
    return "comic/" + str(kComicMonths[month]) + "/" + std::to_string(panel);
}
// The panel's speech, drawn alone at the panel's size to lie over it.
inline std::string comicLine(std::string_view languageFolder, int month, int panel) {
    // Puts the panel's whole path under the language folder: for folder "x", month 6 and panel 0
    // the result is "TextImage/x/comic/jul/0".
    return caption(languageFolder, comic(month, panel));
}

inline std::string normalNote(int look) { return "Play/Note/note" + std::to_string(look); }
// Outfit and look are joined by an underscore, so outfit "x" with look 1 gives "Play/Ojama/x_1".
inline std::string ojamaNote(std::string_view outfit, int look) {
    return "Play/Ojama/" + str(outfit) + "_" + std::to_string(look);
}
// Both states carry a suffix, so the released button ends in "_normal" rather than in the bare
// outfit name.
inline std::string ojamaButton(std::string_view outfit, bool pressed) {
    return "Play/Button/ojama_" + str(outfit) + (pressed ? "_pressed" : "_normal");
}
inline std::string noteButton(bool pressed) { return pressed ? "Play/Button/note_pressed" : "Play/Button/note_normal"; }
inline const std::string kTimingMarker = "Play/timingMarker";
inline const std::string kBeatPoint = "Play/beatPoint";
inline const std::string kSignOk = "Play/signOK";
inline const std::string kSignNg = "Play/signNG";
inline const std::string kComboBack = "Play/comboBack";
inline const std::string kGaugeFrame = "Play/gaugeFrame";
inline const std::string kGaugeFill = "Play/gaugeFill";
inline const std::string kResultPanel = "Play/resultPanel";
inline const std::string kStage = "Play/stage";

inline const std::string kStarLight = "UI/starLight";
inline const std::string kStarBlack = "UI/starBlack";
inline const std::string kClearMark = "UI/clearMark";
inline std::string difficultyTab(std::string_view difficulty) { return "UI/Tab/" + str(difficulty); }
inline std::string button(std::string_view color) { return "UI/Button/" + str(color); }
inline std::string icon(std::string_view name) { return "UI/Icon/" + str(name); }
inline const std::string kPopupPanel = "UI/Panel/popup";
inline const std::string kSmallPanel = "UI/Panel/small";
inline const std::string kRowPanel = "UI/Panel/row";
inline const std::string kSongButton = "UI/Panel/songButton";
inline const std::string kNamePanel = "UI/Panel/namePanel";
inline const std::string kMoneyPanel = "UI/Panel/money";
inline const std::string kTileFrame = "UI/Frame/tile";
inline const std::string kSelectedFrame = "UI/Frame/selected";
inline const std::string kUnSelected = "UI/Frame/unSelected";
inline const std::string kRock = "UI/Frame/rock";
inline const std::string kDim = "UI/dim";
// The state is part of the name: step 2 switched on gives "UI/Settings/volume2_on".
inline std::string volumeStep(int step, bool on) {
    return "UI/Settings/volume" + std::to_string(step) + (on ? "_on" : "_off");
}
// Uses the language's number, not its folder name, so renumbering the languages changes which file
// is meant.
inline std::string languageButton(int language, bool on) {
    return "UI/Settings/language" + std::to_string(language) + (on ? "_on" : "_off");
}

inline const std::string kCoin = "Bonus/coin";
inline const std::string kCash = "Bonus/cash";
inline const std::string kCashs = "Bonus/cashs";
inline const std::string kGet500 = "Bonus/Effect/get500";
inline const std::string kGet10000 = "Bonus/Effect/get10000";
inline const std::string kGet100000 = "Bonus/Effect/get100000";
inline const std::string kBonusBack = "Bonus/background";
inline std::string particle(std::string_view name) { return "Particle/" + str(name); }

inline const std::string kLogo = "Title/logo";
inline const std::string kTitle = "Title/title";
inline const std::string kTitleName = "Title/gameName";
inline const std::string kLoading = "Title/loading";
inline const std::string kLoadingBack = "Title/loadingBack";
// The desktop icon, square, one picture per size in pixels.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
inline std::string appIcon(int size) { return "AppIcon/beatpurse-" + std::to_string(size); }
// A bare name rather than a full path: pass it to caption together with a language folder.
inline const std::string kLoadingIllustration = "loadingIllustration";  // caption name in every language

inline std::string rankingIcon(int i) { return "Ranking/Icon/icon" + std::to_string(i); }
inline std::string rankingCostume(std::string_view outfit) { return "Ranking/Costume/" + str(outfit); }
inline std::string rankingHouse(std::string_view house) { return "Ranking/House/" + str(house); }
// The argument counts from 0 but the file name from 1, so rankBadge(0) gives
// "Ranking/Badge/rank1". rankingIcon above keeps its number as it is.
inline std::string rankBadge(int i) { return "Ranking/Badge/rank" + std::to_string(i + 1); }
inline const std::string kServerLoading = "Ranking/serverLoading";

}  // namespace content::paths
