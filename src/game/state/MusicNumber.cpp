/*
 * Converts between song indexes, one-bit song flags and chart numbers.
 */
#include "game/state/MusicNumber.h"

#include "game/state/BitIndex.h"

namespace MusicNum {

MusicNumber::MusicFlag MusicNumber::IndexConvetToMusicFlag(int index) {
    // The mask keeps the shift inside 0..31, where it is defined: index 3 gives 8, and index 32
    // wraps round to 1.
    return static_cast<MusicFlag>(static_cast<std::int32_t>(1u << (static_cast<unsigned>(index) & 31u)));
}

int MusicNumber::ConvertToNumber(MusicFlag musicFlag) { return Common::BitIndex(musicFlag); }

int MusicNumber::ConvertToChartName(Difficulty difficulty, MusicFlag musicFlag) {
    // Hard with Beside, bit 3, gives 2000 + 3 = 2003.
    return static_cast<int>(difficulty) + ConvertToNumber(musicFlag);
}

}  // namespace MusicNum
