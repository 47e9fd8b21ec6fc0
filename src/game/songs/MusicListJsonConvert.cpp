/*
 * Turns the song list's JSON text into Music records and indexes them by name. LoadMusicList fills
 * inputJson, one record per array entry, and onCreate then gives each usable song a flag and a
 * pointer in MusicDictionary. Those pointers lead into inputJson.musicList, so that vector must
 * not grow or be replaced while the index is in use.
 */
#include "game/songs/MusicListJsonConvert.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/state/SystemConst.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"

using Common::SystemConst;
using MusicNum::MusicNumber;

namespace {

constexpr const char* kWho = "MusicListJsonConvert: ";

std::string Text(const nlohmann::json& song, const char* key) {
    const auto& value = song.at(key);
    if (!value.is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a string");
    return value.get<std::string>();
}

int Stars(const nlohmann::json& stars, const char* key) {
    const auto& value = stars.at(key);
    // A number written as 3.0 is refused too, since get<int> would silently cut a fraction off.
    if (!value.is_number_integer()) throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number");
    return value.get<int>();
}

MusicListJsonConvert::Music ReadSong(const nlohmann::json& song) {
    if (!song.is_object()) throw std::invalid_argument("not an object");
    // at throws when the key is missing; LoadMusicList catches that together with the errors
    // thrown here.
    const auto& stars = song.at("difficultyStar");
    if (!stars.is_object()) throw std::invalid_argument("\"difficultyStar\" is not an object");
    // An empty name marks a position that could not be read, so a real song must not have one.
    if (Text(song, "name").empty()) throw std::invalid_argument("the name is empty");
    return {Text(song, "name"),
            Text(song, "coverImageName"),
            {Stars(stars, "easy"), Stars(stars, "normal"), Stars(stars, "hard")},
            Text(song, "mp3Name"),
            Text(song, "startClimaxTime"),
            Text(song, "endClimaxTime")};
}

}  // namespace

int MusicListJsonConvert::DifficultyStar::GetDifficultyStar(MusicNumber::Difficulty difficulty) const {
    switch (difficulty) {
        // Three stars give 2, which lights stars 0, 1 and 2; zero stars give -1, which lights
        // none.
        case MusicNumber::easy: return easy - 1;
        case MusicNumber::normal: return normal - 1;
        case MusicNumber::hard: return hard - 1;
    }
    return -1;
}

void MusicListJsonConvert::onCreate() {
    LoadMusicList();
    for (std::size_t i = 0; i < inputJson.musicList.size(); ++i) {
        const Music& song = inputJson.musicList[i];
        if (song.name.empty()) continue;
        // Tested before the shift below, which needs a position that has a flag bit.
        if (i >= MusicNumber::MusicFlagCount) {
            bp::Log::error(kWho + std::string("more songs than song flags; left out: ") + song.name);
            continue;
        }
        if (MusicIndex.contains(song.name)) {
            bp::Log::error(kWho + std::string("two songs named ") + song.name + "; the first is kept");
            continue;
        }
        MusicDictionary.emplace_back(song.name, &song);
        // The bit follows the position, not the number of songs kept: in A, B, A, C the second A
        // is dropped and C still gets 1 << 3 = 8.
        MusicIndex.emplace(song.name, MusicNumber::ConvertToMusicFlag(1 << i));
    }
}

void MusicListJsonConvert::LoadMusicList() {
    // The old pointers go before the list they point into is replaced. Calling this alone leaves
    // both indexes empty, as onCreate fills them.
    MusicDictionary.clear();
    MusicIndex.clear();
    inputJson = {};
    const auto text = bp::Resources::loadText(SystemConst::MUSIC_LIST_JSON_PATH);
    if (!text) {
        bp::Log::error(kWho + std::string("no song list ") + std::string(SystemConst::MUSIC_LIST_JSON_PATH));
        return;
    }
    // With exceptions turned off, broken text gives a discarded value that is no object, so it
    // ends in the same error as a missing array.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object() || !document.contains("musicList") || !document["musicList"].is_array()) {
        bp::Log::error(kWho + std::string("the song list has no \"musicList\" array"));
        return;
    }
    for (const auto& entry : document["musicList"]) {
        try {
            inputJson.musicList.push_back(ReadSong(entry));
        } catch (const std::exception& e) {
            // Each earlier entry added one record, so the size is the position of the failed song.
            bp::Log::error(kWho + std::string("song ") + std::to_string(inputJson.musicList.size()) +
                           " cannot be read: " + e.what());
            inputJson.musicList.emplace_back();
        }
    }
}

const MusicListJsonConvert::Music* MusicListJsonConvert::FindMusic(std::string_view name) const {
    for (const auto& [songName, song] : MusicDictionary)
        if (songName == name) return song;
    return nullptr;
}
