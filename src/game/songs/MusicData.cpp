/*
 * Indexes the listed clip paths by file name at creation, then loads a clip from its path when one
 * is asked for.
 */
#include "game/songs/MusicData.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/res/Resources.h"

void MusicData::onCreate() {
    for (const std::string& path : Musics)
        MusicDictionary.try_emplace(std::filesystem::path(path).filename().string(), path);
}

std::shared_ptr<const bp::AudioClip> MusicData::Clip(std::string_view name) const {
    const auto path = MusicDictionary.find(name);
    if (path == MusicDictionary.end()) {
        bp::Log::error("MusicData: no song clip named " + std::string(name));
        return nullptr;
    }
    auto clip = bp::Resources::load<bp::AudioClip>(path->second);
    if (!clip) bp::Log::error("MusicData: the song clip " + path->second + " cannot be read");
    return clip;
}
