// Conversions of song, outfit, house and language values.
#include <gtest/gtest.h>

#include "game/state/ClothPurchased.h"
#include "game/state/HousePurchased.h"
#include "game/state/LanguageConst.h"
#include "game/state/MusicNumber.h"

namespace {

using ClothFlag::ClothPurchased;
using HouseFlag::HousePurchased;
using Language::LanguageConst;
using MusicNum::MusicNumber;

struct BitCase {
    int value;
    int expected;
};

// Outfits and houses share one table, so each case must hold for both conversions.
class OutfitAndHouseNumbers : public ::testing::TestWithParam<BitCase> {};

TEST_P(OutfitAndHouseNumbers, AreTheIndexOfTheHighestBit) {
    EXPECT_EQ(ClothPurchased::ConvertToNumber(GetParam().value), GetParam().expected);
    EXPECT_EQ(HousePurchased::ConvertToNumber(GetParam().value), GetParam().expected);
}

// 512 is 2^9 and gives 9. 3 has bits 0 and 1 set, so the higher one gives 1, and (1 << 20) - 1
// fills bits 0 to 19 and gives 19. Zero has no bit at all, yet shares the result 0 with the value
// 1.
INSTANTIATE_TEST_SUITE_P(Cases, OutfitAndHouseNumbers,
                         ::testing::Values(BitCase{0, 0}, BitCase{1, 0}, BitCase{3, 1}, BitCase{512, 9},
                                           BitCase{1024, 10}, BitCase{(1 << 20) - 1, 19}));

TEST(MusicNumbers, ChartNumbersAddDifficultyAndSongIndex) {
    // Difficulty supplies the thousands and the song the rest: 2000 + 3 here, 0 + 1 for easy and
    // 1000 + 9 for normal.
    EXPECT_EQ(MusicNumber::ConvertToChartName(MusicNumber::hard, MusicNumber::Beside), 2003);
    EXPECT_EQ(MusicNumber::ConvertToChartName(MusicNumber::easy, MusicNumber::MagicalRadical), 1);
    EXPECT_EQ(MusicNumber::ConvertToChartName(MusicNumber::normal, MusicNumber::Oyasumi), 1009);
}

TEST(MusicNumbers, IndexToFlagWrapsModulo32) {
    EXPECT_EQ(MusicNumber::IndexConvetToMusicFlag(9), 512);
    // Index 32 lands on the same flag as index 0, so flags are distinct only for indexes 0 to 31.
    // Index 31 sets the sign bit, which makes its flag a negative int.
    EXPECT_EQ(MusicNumber::IndexConvetToMusicFlag(32), 1);
    EXPECT_EQ(MusicNumber::IndexConvetToMusicFlag(31), static_cast<int>(0x80000000u));
    // For the ten songs, ConvertToNumber must undo the index-to-flag conversion.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(MusicNumber::ConvertToNumber(MusicNumber::IndexConvetToMusicFlag(i)), i);
}

// 1023 is 2^10 - 1, bits 0 to 9 all set. 1022 lacks only bit 0 and fails. 2047 has all ten and one
// bit more, and fails too, so the test is for exactly this value and not for a mask contained in
// it.
TEST(MusicNumbers, AllClearNeedsEveryOneOfTheTenSongs) {
    EXPECT_TRUE(MusicNumber::IsDifficultyClear(MusicNumber::ConvertToMusicFlag(1023)));
    EXPECT_FALSE(MusicNumber::IsDifficultyClear(MusicNumber::ConvertToMusicFlag(1022)));
    EXPECT_FALSE(MusicNumber::IsDifficultyClear(MusicNumber::ConvertToMusicFlag(0)));
    EXPECT_FALSE(MusicNumber::IsDifficultyClear(MusicNumber::ConvertToMusicFlag(2047)));
    EXPECT_EQ(MusicNumber::DifficultyClear(), 1023);
}

TEST(FlagNames, SingleMembersSpellTheirNamesExactly) {
    EXPECT_EQ(ClothPurchased::ToString(ClothPurchased::idol), "idol");
    EXPECT_EQ(ClothPurchased::ToString(ClothPurchased::baseball), "baseball");
    EXPECT_EQ(HousePurchased::ToString(HousePurchased::corrugatedboardA), "corrugatedboardA");
    EXPECT_EQ(HousePurchased::ToString(HousePurchased::palatialresidenceC), "palatialresidenceC");
    EXPECT_EQ(HousePurchased::ToString(HousePurchased::goldhouse), "goldhouse");
    // Walks bits 0 to 10, one per outfit; a failure prints the outfit's name.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(ClothPurchased::ConvertToNumber(1 << i), i)
            << ClothPurchased::ToString(ClothPurchased::ConvertToEnum(1 << i));
}

// 3 is two flags together, and 1024 is a single bit that no house has, so both fall back to their
// decimal digits.
TEST(FlagNames, ValuesThatAreNoSingleMemberReadAsNumbers) {
    EXPECT_EQ(ClothPurchased::ToString(ClothPurchased::ConvertToEnum(3)), "3");
    EXPECT_EQ(HousePurchased::ToString(HousePurchased::ConvertToEnum(1024)), "1024");
}

// A value outside the known languages gives an empty path. The conversion itself doesn't clamp or
// reject: 7 stays 7.
TEST(LanguagePaths, KnownLanguagesHaveFoldersOthersNone) {
    EXPECT_EQ(LanguageConst::GetLanguagePath(LanguageConst::ConvertToEnum(0)), "TextImage/Japan/");
    EXPECT_EQ(LanguageConst::GetLanguagePath(LanguageConst::ConvertToEnum(3)), "TextImage/TraditionalChinese/");
    EXPECT_EQ(LanguageConst::GetLanguagePath(LanguageConst::ConvertToEnum(4)), "");
    EXPECT_EQ(LanguageConst::GetLanguagePath(LanguageConst::ConvertToEnum(-1)), "");
    EXPECT_EQ(static_cast<int>(LanguageConst::ConvertToEnum(7)), 7);
}

}  // namespace
