// Ranking replies, seeded from the ranking server's own replies.
#include "FuzzInput.h"
#include "game/online/RankingItemData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzReader([&] {
        for (const RankingItemData& row : RankingItemData::ReadRows(FuzzText(data, size))) {
            (void)row.GetTotalScore();
            (void)row.GetIconId();
        }
    });
}
