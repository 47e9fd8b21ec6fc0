// The pictures of the play screen and the chosen song's clip and cover,
// listed so that they decode in the background while the loading picture
// shows, and never once the performance runs.
#include "game/settings/LanguageManager.h"
#include "game/state/CommonManager.h"
#include "game/state/MusicNumber.h"
#include "game/state/ResourcePaths.h"
#include "layouts/PlaygameParts.h"
#include "platform/res/Resources.h"

namespace layouts::playgame {

namespace SystemConst = Common::SystemConst;

namespace {

constexpr const char* kCaptions[] = {
    "tap",     "dodge",   "ready", "go",       "pause",    "resume", "giveUp", "giveUpAsk",       "gameOver",
    "success", "failure", "avoid", "maxCombo", "earnings", "toHome", "music",  "tutorialExplain", "tutorialStart"};

}  // namespace

std::vector<std::string> Assets() {
    return SpriteAssets(bp::Document::Load("data/sprites"),
                        {{"notes"},
                         {"playButtons", "note"},
                         {"playButtons", "ojamaByOutfitNumber"},
                         {"play"},
                         {"beatPoint"},
                         {"character", "outfits"},
                         {"particles"},
                         {"ui", "dim"},
                         {"ui", "icons", "pause"},
                         {"ui", "icons", "music"},
                         {"ui", "panels", "popup"},
                         {"ui", "buttons"}},
                        {std::begin(kCaptions), std::end(kCaptions)});
}

std::vector<std::string> Content() {
    std::vector<std::string> files{LanguageManager::CaptionFolder()};
    if (auto* common = CommonManager::Instance()) {
        const int chart = MusicNum::MusicNumber::ConvertToChartName(common->MusicDifficulty, common->MusicNum);
        files.push_back(std::string(SystemConst::CHART_PATH) + std::to_string(chart) + ".json");
    }
    return files;
}

std::vector<std::string> SongAssets() {
    auto* common = CommonManager::Instance();
    if (!common || common->MusicNum == 0) return {};
    const int chart = MusicNum::MusicNumber::ConvertToChartName(common->MusicDifficulty, common->MusicNum);
    // A missing or broken chart is the play screen's own failure to show (it
    // goes back to the title); here it only leaves nothing to decode ahead.
    try {
        const auto document = bp::Document::Load(std::string(SystemConst::CHART_PATH) + std::to_string(chart));
        return {std::string(SystemConst::BGM_PATH) + document.text({"title"}) + ".ogg",
                std::string(SystemConst::MUSIC_COVER_PATH) + document.text({"cover"}) + ".png"};
    } catch (const bp::ContentError&) {
        return {};
    }
}

}  // namespace layouts::playgame
