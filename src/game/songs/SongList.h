#pragma once
// The song list document ("Music/MusicList"): the songs in list order, each
// checked as it is read. A song that cannot be read keeps its position,
// empty, so the songs after it keep their flag bits.
#include <string>
#include <string_view>
#include <vector>

#include "game/state/MusicNumber.h"

namespace songs {

struct DifficultyStar {
    // Five stars show; counts beyond this are damaged content.
    static constexpr int MostStars = 99;

    int easy = 0;
    int normal = 0;
    int hard = 0;

    // The index of the last lit star at a difficulty: stars - 1, or -1
    // for a value that is no difficulty.
    int GetDifficultyStar(MusicNum::MusicNumber::Difficulty difficulty) const;
};

struct Music {
    std::string name;
    std::string coverImageName;
    DifficultyStar difficultyStar;
    std::string mp3Name;
    std::string startClimaxTime;
    std::string endClimaxTime;
};

struct SongList {
    std::vector<Music> musicList;
    // One line for each song left empty, naming the song and the field.
    std::vector<std::string> refusals;

    // Throws bp::ContentError when the text holds no "musicList" array.
    static SongList Read(std::string_view text, std::string_view source);
};

}  // namespace songs
