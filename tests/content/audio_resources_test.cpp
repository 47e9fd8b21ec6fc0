// Every audio resource the game loads by name is present under assets/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Catalog.h"
#include "content/audio_support.h"
#include "content/content_files.h"

namespace {

using content_test::kAssets;

// Looks for clips and charts under paths built from names listed here, from the catalogue's
// outfits and songs, and from data/audio.json. They all go through present, which needs the
// extension in the name and returns false for a folder as well as for a missing file. Only
// existence is tested; nothing is decoded. The loops use EXPECT, so one run reports every missing
// file it comes to.
bool present(const std::string& resource) { return std::filesystem::is_regular_file(kAssets / resource); }

TEST(AudioResources, EveryEffectClipTheGamePlaysByName) {
    const std::vector<std::string> effects{
        "pushButton", "downPopup", "title",   "dream",        "best",     "money",    "idol",
        "chef",       "hospital",  "flower",  "kindergarten", "police",   "pet",      "salon",
        "bakery",     "baseball",  "science", "decision",     "success1", "success2", "success3",
        "success4",   "ojamaMiss", "miss",    "result",       "bonus",    "coin_02",  "tap_l_1"};
    for (const auto& name : effects) EXPECT_TRUE(present("SE/" + name + ".ogg")) << name;
}

TEST(AudioResources, AVoiceForEveryOutfit) {
    for (auto outfit : content::kOutfits) EXPECT_TRUE(present("SE/" + std::string(outfit) + ".ogg")) << outfit;
}

TEST(AudioResources, FourComicVoicesForEveryMonth) {
    // July's folder and files are spelled with a small j.
    const std::vector<std::string> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const auto& m : months)
        for (int k = 1; k <= 4; ++k) {
            // The month appears twice, as folder and as file prefix: "Jan" with 2 gives
            // Voice/comic/Jan/Jan_2.ogg.
            std::string path = "Voice/comic/" + m + "/" + m + "_" + std::to_string(k) + ".ogg";
            EXPECT_TRUE(present(path)) << path;
        }
}

TEST(AudioResources, EverySongHasItsClipAndThreeCharts) {
    for (std::size_t i = 0; i < content::kSongs.size(); ++i) {
        EXPECT_TRUE(present("BGM/" + std::string(content::kSongs[i].clipName) + ".ogg")) << i;
        for (int difficulty : {0, 1000, 2000}) {
            // A chart's number is the difficulty's offset plus the song's index, so song 3 at
            // offset 1000 is Chart_1003.json. Reordering kSongs therefore changes which charts
            // belong to a song.
            std::string chart = "Charts/Chart_" + std::to_string(difficulty + int(i)) + ".json";
            EXPECT_TRUE(present(chart)) << chart;
        }
    }
}

TEST(AudioResources, TheAudioDataNamesClipsThatExist) {
    auto data = content_test::readJson(kAssets / "data/audio.json");
    const auto& home = data.at("homeBgmName");
    ASSERT_GE(home.size(), 3u);
    for (const auto& clip : home) {
        std::string name = clip.get<std::string>();
        // The JSON holds bare clip names; folder and extension are added here.
        EXPECT_TRUE(name.ends_with("_inst")) << name;
        EXPECT_TRUE(present("BGM/" + name + ".ogg")) << name;
    }
    for (const char* key : {"titleBgm", "BonusBGMClip", "BonusBGMFinishClip"}) {
        std::string name = data.at(key).get<std::string>();
        EXPECT_TRUE(present("BGM/" + name + ".ogg")) << key << " " << name;
    }
    const auto& songs = data.at("Musics");
    // The loop below uses one index for both lists, so a longer JSON list would read past the end
    // of kSongs. The order must match too, not just the set of names.
    ASSERT_EQ(songs.size(), content::kSongs.size());
    for (std::size_t i = 0; i < songs.size(); ++i) EXPECT_EQ(songs[i], std::string(content::kSongs[i].clipName));
}

}  // namespace
