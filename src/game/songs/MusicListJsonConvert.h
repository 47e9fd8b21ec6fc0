#pragma once
// The song list: read from its resource when the object is created and
// indexed by song name. A song's position in the list is its song index and
// fixes its flag bit. Songs that cannot be read (the log names the field),
// and later songs with a name already taken, are left out with an error in the log.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/songs/SongList.h"
#include "game/state/MusicNumber.h"
#include "game/state/SingletonBehaviour.h"

class MusicListJsonConvert : public SingletonBehaviour<MusicListJsonConvert> {
public:
    using DifficultyStar = songs::DifficultyStar;
    using Music = songs::Music;

    struct InputJson {
        // Position i holds the song of song index i; a song that could not
        // be read keeps its position, empty, so later songs keep their bits.
        std::vector<Music> musicList;
    };

    InputJson inputJson;
    // Song name -> song, in list order.
    std::vector<std::pair<std::string, const Music*>> MusicDictionary;
    std::map<std::string, MusicNum::MusicNumber::MusicFlag, std::less<>> MusicIndex;

    void onCreate() override;

    void LoadMusicList();
    // The song of a name; nullptr when the list has none.
    const Music* FindMusic(std::string_view name) const;
};
