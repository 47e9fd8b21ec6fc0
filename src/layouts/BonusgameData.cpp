// What the stage shows and plays, for background decoding.
#include "game/state/SystemConst.h"
#include "layouts/BonusgameParts.h"
#include "platform/res/Resources.h"

namespace layouts::bonusgame {
namespace {

// These names are added directly to each caption folder, without a separator, so the folder texts
// in the data must end with their own.
constexpr const char* kCaptions[] = {"bonusStage", "bonusHint", "gameClear", "success", "failure", "avoid",
                                     "maxCombo",   "earnings",  "toHome",    "music"};

}  // namespace

std::vector<std::string> Assets() {
    auto read = [](const char* path) {
        auto text = bp::Resources::loadText(path);
        // A file that cannot be loaded counts as an empty object. With exceptions turned off,
        // broken JSON gives a discarded value instead of a throw.
        return text ? Json::parse(*text, nullptr, false) : Json::object();
    };
    const Json sprites = read("data/sprites");
    const Json audio = read("data/audio");
    std::vector<std::string> paths;
    // Each list is a path of nested keys: {"ui", "dim"} means the entry "dim" inside "ui".
    for (auto keys : {std::initializer_list<const char*>{"coins"}, {"pickupEffects"}, {"bonusBackground"},
                      {"particles", "sparkle"}, {"particles", "coinSpark"}, {"character", "outfits"},
                      {"play", "resultPanel"}, {"ui", "dim"}, {"ui", "buttons", "pink"}, {"ui", "buttons", "blue"}})
        CollectPaths(At(sprites, keys), paths);
    for (const auto& folder : At(sprites, {"captions", "folders"}))
        if (folder.is_string())
            for (const char* name : kCaptions) paths.push_back(folder.get<std::string>() + name);
    const Json& extension = At(sprites, {"fileExtension"});
    // Runs before the music is added, so that the clips below get only ".ogg" and not the picture
    // extension as well.
    for (auto& path : paths) path += extension.is_string() ? extension.get<std::string>() : ".png";
    for (const char* clip : {"BonusBGMClip", "BonusBGMFinishClip"})
        if (const Json& name = At(audio, {clip}); name.is_string())
            paths.push_back(std::string(Common::SystemConst::BGM_PATH) + name.get<std::string>() + ".ogg");
    return paths;
}

}  // namespace layouts::bonusgame
