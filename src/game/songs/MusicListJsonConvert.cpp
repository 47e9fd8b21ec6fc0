/*
 * Turns the song list resource into two lookups, name to song and name to flag bit. onCreate lets
 * LoadMusicList drop the old state and read the text, then fills both lookups in one pass, so a
 * name found in one is also in the other. MusicDictionary points into inputJson.musicList, so that
 * vector must not change while the pointers are in use.
 */
#include "game/songs/MusicListJsonConvert.h"

#include "game/state/ResourcePaths.h"
#include "platform/core/Log.h"
#include "platform/res/LimitedJson.h"
#include "platform/res/Resources.h"

namespace SystemConst = Common::SystemConst;
using MusicNum::MusicNumber;

namespace {

constexpr const char* kWho = "MusicListJsonConvert: ";

}  // namespace

void MusicListJsonConvert::onCreate() {
    LoadMusicList();
    for (std::size_t i = 0; i < inputJson.musicList.size(); ++i) {
        const Music& song = inputJson.musicList[i];
        // A position left empty by an unreadable song is skipped but still counts in i, which
        // keeps the later flags in place.
        if (song.name.empty()) continue;
        if (i >= MusicNumber::MusicFlagCount) {
            bp::Log::error(kWho + std::string("more songs than song flags; left out: ") + song.name);
            continue;
        }
        if (MusicIndex.contains(song.name)) {
            bp::Log::error(kWho + std::string("two songs named ") + song.name + "; the first is kept");
            continue;
        }
        MusicDictionary.emplace_back(song.name, &song);
        // Position 0 gives flag 1 and position 3 gives flag 8; the MusicFlagCount check above
        // bounds the shift.
        MusicIndex.emplace(song.name, MusicNumber::ConvertToMusicFlag(1 << i));
    }
}

void MusicListJsonConvert::LoadMusicList() {
    // Emptied before the list is replaced, because its pointers lead into the old songs.
    MusicDictionary.clear();
    MusicIndex.clear();
    inputJson = {};
    const auto text = bp::Resources::loadText(SystemConst::MUSIC_LIST_JSON_PATH);
    if (!text) {
        bp::Log::error(kWho + std::string("no song list ") + std::string(SystemConst::MUSIC_LIST_JSON_PATH));
        return;
    }
    try {
        auto list = songs::SongList::Read(*text, SystemConst::MUSIC_LIST_JSON_PATH);
        for (const std::string& refusal : list.refusals)
            bp::Log::error(kWho + std::string("a song cannot be read: ") + refusal);
        inputJson.musicList = std::move(list.musicList);
    } catch (const bp::ContentError& e) {
        bp::Log::error(kWho + std::string("the song list cannot be read: ") + e.what());
    }
}

const MusicListJsonConvert::Music* MusicListJsonConvert::FindMusic(std::string_view name) const {
    for (const auto& [songName, song] : MusicDictionary)
        if (songName == name) return song;
    return nullptr;
}
