/*
 * Builds the JSON document that names the background music clips, taking songs and fixed clip
 * names from tables and handing the text to the sink.
 */
#include "audio/AudioData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "audio/MusicNames.h"
#include "common/Catalog.h"

namespace content {

void writeAudioData(AssetSink& sink) {
    nlohmann::ordered_json home = nlohmann::ordered_json::array(), songs = nlohmann::ordered_json::array();
    // kHomeSongs holds indexes into kSongs, so reordering that table changes which instrumentals
    // are named here.
    for (int i : kHomeSongs) home.push_back(std::string(kSongs[i].clipName) + std::string(kInstrumentalSuffix));
    for (const auto& song : kSongs) songs.push_back(std::string(song.clipName));
    nlohmann::ordered_json data{{"homeBgmName", home},
                                {"Musics", songs},
                                {"titleBgm", std::string(kTitleClip)},
                                {"BonusBGMClip", std::string(kBonusLoopClip)},
                                {"BonusBGMFinishClip", std::string(kBonusFinishClip)}};
    sink.add("data/audio.json", data.dump(1) + "\n");
}

}  // namespace content
