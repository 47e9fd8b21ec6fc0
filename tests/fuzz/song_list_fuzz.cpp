// Song list documents, seeded from the game's song list.
#include "FuzzInput.h"
#include "game/songs/SongList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzReader([&] {
        const auto list = songs::SongList::Read(FuzzText(data, size), "Music/MusicList");
        for (const auto& song : list.musicList)
            for (auto difficulty :
                 {MusicNum::MusicNumber::easy, MusicNum::MusicNumber::normal, MusicNum::MusicNumber::hard})
                (void)song.difficultyStar.GetDifficultyStar(difficulty);  // UBSan sees an overflow here
    });
}
