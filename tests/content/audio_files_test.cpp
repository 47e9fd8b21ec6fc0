// Every audio clip decodes and leaves headroom; songs have the length, the
// loudness and the climax that the song list promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/Catalog.h"
#include "content/audio_support.h"
#include "content/content_files.h"

namespace {

using content_test::kAssets;
namespace fs = std::filesystem;

// The level of -1 dB as a fraction of full scale, about 0.891, to compare with linear peaks.
const double kMinus1dBFS = std::pow(10.0, -1.0 / 20.0);

std::vector<fs::path> oggFilesUnder(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder))
        if (entry.path().extension() == ".ogg") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes failures appear in the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(AudioFiles, EveryClipDecodesWithPeaksAtOrBelowMinusOneDecibel) {
    struct Folder {
        const char* name;
        std::size_t atLeast;
        double longestSeconds;
    };
    // Each entry gives the least number of clips and the greatest length in seconds: at least 28
    // effects of at most 6 seconds, for example.
    for (const Folder& folder : {Folder{"BGM", 16, 120}, Folder{"SE", 28, 6}, Folder{"Voice", 48, 6}}) {
        auto files = oggFilesUnder(folder.name);
        EXPECT_GE(files.size(), folder.atLeast) << folder.name;
        for (const auto& file : files) {
            auto clip = audio_test::decodeOgg(file);
            EXPECT_GT(clip.seconds(), 0.05) << file;
            EXPECT_LE(clip.seconds(), folder.longestSeconds) << file;
            EXPECT_LE(clip.peak(), kMinus1dBFS) << file;
            // A linear peak of 0.1 is 20 dB below full scale.
            EXPECT_GT(clip.peak(), 0.1) << file << " is nearly silent";
        }
    }
}

TEST(AudioFiles, VoicesAndEffectsAreMono) {
    for (const char* folder : {"SE", "Voice"})
        for (const auto& file : oggFilesUnder(folder)) EXPECT_EQ(audio_test::decodeOgg(file).channels, 1) << file;
}

class SongList : public testing::Test {
protected:
    // When an assertion fails here, googletest skips the test body, so the tests may use one index
    // for both the list and kSongs.
    void SetUp() override {
        list = content_test::readJson(kAssets / "Music/MusicList.json").at("musicList");
        ASSERT_EQ(list.size(), content::kSongs.size());
    }
    // Decodes the file anew on each call, so the tests keep the result in a variable.
    audio_test::Decoded clip(std::size_t i) const {
        return audio_test::decodeOgg(kAssets / ("BGM/" + list[i]["mp3Name"].get<std::string>() + ".ogg"));
    }
    nlohmann::json list;
};

TEST_F(SongList, NamesCoversAndClipsFollowTheCatalogueInFlagOrder) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].at("name"), std::string(content::kSongs[i].name));
        EXPECT_EQ(list[i].at("coverImageName"), std::string(content::kSongs[i].coverName));
        EXPECT_EQ(list[i].at("mp3Name"), std::string(content::kSongs[i].clipName));
        const auto& stars = list[i].at("difficultyStar");
        for (const char* level : {"easy", "normal", "hard"}) {
            // Has to pass before the value is read as an integer below.
            ASSERT_TRUE(stars.at(level).is_number_integer()) << i << level;
            EXPECT_GE(stars[level].get<int>(), 1);
            EXPECT_LE(stars[level].get<int>(), 5);
        }
        // Strictly rising stars between 1 and 5 leave easy at most 3 and hard at least 3.
        EXPECT_LT(stars["easy"].get<int>(), stars["normal"].get<int>()) << i;
        EXPECT_LT(stars["normal"].get<int>(), stars["hard"].get<int>()) << i;
        // The times are strings holding seconds, which the climax test parses with stod.
        EXPECT_TRUE(list[i].at("startClimaxTime").is_string());
        EXPECT_TRUE(list[i].at("endClimaxTime").is_string());
    }
}

TEST_F(SongList, SongsLastSeventyToOneHundredTwentySecondsAtMatchedLoudness) {
    std::vector<double> loudness;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto song = clip(i);
        EXPECT_EQ(song.channels, 2);
        EXPECT_GE(song.seconds(), 70) << i;
        EXPECT_LE(song.seconds(), 120) << i;
        loudness.push_back(song.rmsDb());
    }
    auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    // Bounds the spread between the two extremes, so any two songs are less than 2 dB apart: -14.0
    // and -15.5 pass.
    EXPECT_LT(*loudest - *quietest, 2.0);
}

TEST_F(SongList, TheClimaxLiesInsideItsClipAndIsItsLoudestPart) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        double start = std::stod(list[i]["startClimaxTime"].get<std::string>());
        double end = std::stod(list[i]["endClimaxTime"].get<std::string>());
        auto song = clip(i);
        // A start above zero also gives the loudness comparison below a stretch of music before
        // the climax to measure.
        EXPECT_GT(start, 0) << i;
        EXPECT_LE(end, song.seconds()) << i;
        // The preview fades over the last three seconds; leave something before the fade.
        EXPECT_GE(end - start, 8) << i;
        // The climax is measured against everything before it, not against what follows, and must
        // be more than 1 dB louder.
        EXPECT_GT(song.rmsDb(start, end), song.rmsDb(0, start) + 1.0) << i;
    }
}

// Reads the tempo from the easy charts, numbered like the songs; the chart tests hold the other
// levels to the same tempo. Two songs with equal tempo strings would leave the set smaller than
// the list.
TEST_F(SongList, EverySongHasItsOwnTempo) {
    std::set<std::string> tempos;
    for (std::size_t i = 0; i < list.size(); ++i)
        tempos.insert(content_test::readJson(kAssets / ("Charts/Chart_" + std::to_string(i) + ".json"))["bpm"]);
    EXPECT_EQ(tempos.size(), list.size());
}

}  // namespace
