/*
 * Defines the song flags and the arithmetic that joins a song with a difficulty; a set of songs is
 * the sum of their flags in one number.
 */
#pragma once
// Song flags (one bit per song index), difficulties and chart numbers.
#include <cstdint>

namespace MusicNum {

struct MusicNumber {
    enum MusicFlag : std::int32_t {
        Shooting_Star = 1,
        MagicalRadical = 2,
        KokodewaWatashigaShuyaku = 4,
        Beside = 8,
        OuchiniKaeritaina = 16,
        MorinoParty = 32,
        Spirit_of_word = 64,
        IsogabaHashire = 128,
        ItsukaMeguriau = 256,
        Oyasumi = 512,
    };
    // Must match the number of flags above, because the full-clear mask is built from it.
    static constexpr int MusicFlagCount = 10;

    // The thousands of a chart number.
    enum Difficulty : std::int32_t { easy = 0, normal = 1000, hard = 2000 };

    // A plain cast without a check, so a combined set passes through unchanged.
    static MusicFlag ConvertToMusicFlag(int num) { return static_cast<MusicFlag>(num); }
    static MusicFlag IndexConvetToMusicFlag(int index);
    static int ConvertToNumber(MusicFlag musicFlag);
    static int ConvertToChartName(Difficulty difficulty, MusicFlag musicFlag);
    // The match is exact: one song missing, or a bit set beyond the ten, gives false.
    static bool IsDifficultyClear(MusicFlag musicFlag) { return musicFlag == DifficultyClear(); }
    // (1 << 10) - 1 = 1023, the ten song bits all set.
    static MusicFlag DifficultyClear() { return static_cast<MusicFlag>((1 << MusicFlagCount) - 1); }
};

}  // namespace MusicNum
