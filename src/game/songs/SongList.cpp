/*
 * Reads the song list text into Music entries and converts star counts to star indexes. Read
 * parses the document and passes each element to ReadSong; an element that throws becomes a
 * refusal line and an empty entry, while an error in the document itself goes to the caller.
 */
#include "game/songs/SongList.h"

#include "platform/res/LimitedJson.h"

namespace songs {
namespace {

int Stars(const bp::JsonField& stars, const char* key) {
    return static_cast<int>(stars.member(key).whole(-DifficultyStar::MostStars, DifficultyStar::MostStars));
}

Music ReadSong(const bp::JsonField& song) {
    const bp::JsonField stars = song.member("difficultyStar");
    // The values are given by position, so their order must follow the fields of Music.
    Music music{song.member("name").text(),
                song.member("coverImageName").text(),
                {Stars(stars, "easy"), Stars(stars, "normal"), Stars(stars, "hard")},
                song.member("mp3Name").text(),
                song.member("startClimaxTime").text(),
                song.member("endClimaxTime").text()};
    // An empty name is how MusicListJsonConvert recognises a position to skip, so a song may not
    // carry one itself.
    if (music.name.empty()) song.member("name").fail("is empty");
    return music;
}

}  // namespace

int DifficultyStar::GetDifficultyStar(MusicNum::MusicNumber::Difficulty difficulty) const {
    switch (difficulty) {
        // Three stars give 2, the last lit index; zero stars give -1, so none is lit.
        case MusicNum::MusicNumber::easy: return easy - 1;
        case MusicNum::MusicNumber::normal: return normal - 1;
        case MusicNum::MusicNumber::hard: return hard - 1;
    }
    return -1;
}

SongList SongList::Read(std::string_view text, std::string_view source) {
    const auto document = bp::ParseLimitedJson(text, source);
    const auto songs = bp::JsonField(document, std::string(source)).member("musicList").elements();
    SongList list;
    for (const bp::JsonField& song : songs) {
        // The try sits inside the loop so that one bad song does not end the reading. ReadSong
        // throws before push_back adds anything, so each element yields exactly one entry: if song
        // 1 fails, song 2 still stands at index 2.
        try {
            list.musicList.push_back(ReadSong(song));
        } catch (const bp::ContentError& e) {
            list.refusals.push_back(e.what());
            list.musicList.emplace_back();
        }
    }
    return list;
}

}  // namespace songs
