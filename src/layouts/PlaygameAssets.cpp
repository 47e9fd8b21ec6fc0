// The pictures of the play screen and the chosen song's clip and cover,
// listed so that they decode in the background while the loading picture
// shows, and never once the performance runs.
#include "game/state/CommonManager.h"
#include "game/state/MusicNumber.h"
#include "game/state/SystemConst.h"
#include "layouts/PlaygameParts.h"
#include "platform/core/Engine.h"
#include "platform/res/Resources.h"

namespace layouts::playgame {

using Common::SystemConst;

namespace {

// These match names passed to caption() by the play screen and the result sheet, such as "tap" and
// "maxCombo". A caption absent from this list is not among the files decoded ahead.
constexpr const char* kCaptions[] = {"tap", "dodge", "ready", "go", "pause", "resume", "giveUp", "gameOver",
                                     "success", "failure", "avoid", "maxCombo", "earnings", "toHome", "music",
                                     "tutorialExplain", "tutorialStart"};

}  // namespace

// Gathers sprite paths by section, then the captions, and puts the file extension on all of them
// at the end. A section missing from the index adds nothing.
std::vector<std::string> Assets() {
    auto text = bp::Resources::loadText("data/sprites");
    const Json sprites = text ? Json::parse(*text, nullptr, false) : Json::object();
    std::vector<std::string> paths;
    // The first entry spells out its type because the loop's element type can't be deduced from
    // bare braces; the others convert to it.
    for (auto keys : {std::initializer_list<const char*>{"notes"}, {"playButtons", "note"}, {"playButtons", "ojamaByOutfitNumber"},
                      {"play"}, {"beatPoint"}, {"character", "outfits"}, {"particles"}, {"ui", "dim"},
                      {"ui", "icons", "pause"}, {"ui", "icons", "music"}, {"ui", "panels", "popup"}, {"ui", "buttons"}})
        CollectPaths(At(sprites, keys), paths);
    // Captions are listed for every folder, not just the player's language, so two folders add 2 *
    // 17 = 34 paths.
    for (const auto& folder : At(sprites, {"captions", "folders"}))
        if (folder.is_string())
            for (const char* name : kCaptions) paths.push_back(folder.get<std::string>() + name);
    const Json& extension = At(sprites, {"fileExtension"});
    // Paths in the index and the caption names come without an extension, so it is added exactly
    // once, here; ".png" stands in when the index names none.
    for (auto& path : paths) path += extension.is_string() ? extension.get<std::string>() : ".png";
    return paths;
}

// Lists the files of the song held by the CommonManager. Without that object, or with song number
// 0, there is nothing to look up and the list is empty.
std::vector<std::string> SongAssets() {
    bp::Object* holder = bp::Engine::current().find("CommonManager");
    auto* common = holder ? holder->get<CommonManager>() : nullptr;
    if (!common || common->MusicNum == 0) return {};
    // Difficulty and song number together give the chart's number, and the chart document names
    // the clip and the cover. If it can't be read, both lookups below find null and add nothing.
    const int chart = MusicNum::MusicNumber::ConvertToChartName(common->MusicDifficulty, common->MusicNum);
    auto text = bp::Resources::loadText(std::string(SystemConst::CHART_PATH) + std::to_string(chart));
    const Json document = text ? Json::parse(*text, nullptr, false) : Json();
    std::vector<std::string> paths;
    if (const Json& title = At(document, {"title"}); title.is_string())
        paths.push_back(std::string(SystemConst::BGM_PATH) + title.get<std::string>() + ".ogg");
    if (const Json& cover = At(document, {"cover"}); cover.is_string())
        paths.push_back(std::string(SystemConst::MUSIC_COVER_PATH) + cover.get<std::string>() + ".png");
    return paths;
}

}  // namespace layouts::playgame
