// The game and the generator name the same files: every chart, song clip,
// cover, song list and caption folder the game loads by its own path
// constants is a file the generator has written, under the name the
// generator's own path helpers give it.
#include <gtest/gtest.h>

#include <string>

#include "art/Paths.h"
#include "common/Catalog.h"
#include "content_files.h"
#include "game/state/LanguageConst.h"
#include "game/state/MusicNumber.h"
#include "game/state/ResourcePaths.h"

namespace {

namespace SystemConst = Common::SystemConst;
using content_test::kAssets;
using MusicNum::MusicNumber;

std::string Str(std::string_view text) { return std::string(text); }

TEST(ContentPaths, EveryChartTheGameLoadsIsWrittenWithTheClipAndCoverItNames) {
    for (MusicNumber::Difficulty difficulty : {MusicNumber::easy, MusicNumber::normal, MusicNumber::hard}) {
        for (int song = 0; song < MusicNumber::MusicFlagCount; ++song) {
            const std::string chart = Str(SystemConst::CHART_PATH) + std::to_string(difficulty + song) + ".json";
            SCOPED_TRACE(chart);
            ASSERT_TRUE(std::filesystem::exists(kAssets / chart));
            const auto document = content_test::readJson(kAssets / chart);
            const std::string title = document.at("title").get<std::string>();
            const std::string cover = document.at("cover").get<std::string>();
            EXPECT_TRUE(std::filesystem::exists(kAssets / (Str(SystemConst::BGM_PATH) + title + ".ogg"))) << title;
            EXPECT_EQ(Str(SystemConst::MUSIC_COVER_PATH) + cover, content::paths::cover(cover));
            EXPECT_TRUE(std::filesystem::exists(kAssets / (content::paths::cover(cover) + ".png"))) << cover;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(kAssets / (Str(SystemConst::MUSIC_LIST_JSON_PATH) + ".json")));
}

TEST(ContentPaths, TheGamesCaptionFoldersAreTheGeneratorsLanguageFolders) {
    using L = Language::LanguageConst;
    const std::string_view game[] = {L::JAPAN_PATH, L::ENGLISH_PATH, L::SIMPLE_CHINESE_PATH,
                                     L::TRADITIONAL_CHINESE_PATH};
    ASSERT_EQ(std::size(game), content::kLanguageFolders.size());
    for (std::size_t i = 0; i < std::size(game); ++i) {
        EXPECT_EQ(Str(game[i]) + "toHome", content::paths::caption(content::kLanguageFolders[i], "toHome"));
        EXPECT_TRUE(std::filesystem::exists(kAssets / (Str(game[i]) + "toHome.png"))) << game[i];
    }
}

}  // namespace
