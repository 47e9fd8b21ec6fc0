// What the stage shows and plays, for background decoding.
#include "game/state/ResourcePaths.h"
#include "layouts/BonusgameParts.h"
#include "platform/res/Resources.h"

namespace layouts::bonusgame {
namespace {

// Names of the text pictures. BuildStartEffect asks for "bonusStage" and "bonusHint" by these same
// names, so a rename has to be made in both places.
constexpr const char* kCaptions[] = {"bonusStage", "bonusHint", "gameClear", "success", "failure",
                                     "avoid",      "maxCombo",  "earnings",  "toHome",  "music"};

}  // namespace

// Gathers the paths that RegisterBonusgameScene hands over with the builder. The key paths mirror
// those the builders read: "coins", for example, is the parent of the entries PieceTemplate looks
// up. A picture added to a builder from another group needs its key path here too.
std::vector<std::string> Assets() {
    std::vector<std::string> paths = SpriteAssets(bp::Document::Load("data/sprites"),
                                                  {{"coins"},
                                                   {"pickupEffects"},
                                                   {"bonusBackground"},
                                                   {"particles", "sparkle"},
                                                   {"particles", "coinSpark"},
                                                   {"character", "outfits"},
                                                   {"play", "resultPanel"},
                                                   {"ui", "dim"},
                                                   {"ui", "buttons", "pink"},
                                                   {"ui", "buttons", "blue"}},
                                                  {std::begin(kCaptions), std::end(kCaptions)});
    const auto audio = bp::Document::Load("data/audio");
    // These are the keys BuildBonusgame loads its music by. The extension is added here, whereas
    // the load there names the clip without one.
    for (const char* clip : {"BonusBGMClip", "BonusBGMFinishClip"})
        paths.push_back(std::string(Common::SystemConst::BGM_PATH) + audio.text({clip}) + ".ogg");
    return paths;
}

}  // namespace layouts::bonusgame
