// The readers of charts, the song list and replays on the game's own content
// and on damaged text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/play/ChartReader.h"
#include "game/play/ReplayText.h"
#include "game/songs/SongList.h"
#include "platform/res/LimitedJson.h"
#include "support/ContentRoot.h"
#include "support/FileBytes.h"

namespace {

TEST(ContentReaders, EveryChartAndTheSongListOfTheGameRead) {
    int charts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kGameAssets / "Charts")) {
        SCOPED_TRACE(entry.path().filename().string());
        // The reader gets the name without its extension, "Chart_0" for Chart_0.json.
        const ChartDocument chart = ChartDocument::Read(bytesOf(entry.path()), entry.path().stem().string());
        EXPECT_TRUE(chart.title);
        EXPECT_GT(chart.bpm, 0);
        EXPECT_FALSE(chart.notes.empty());
        ++charts;
    }
    // The exact count also keeps the loop from passing on an empty or half-filled folder.
    EXPECT_EQ(charts, 30);
    const auto list = songs::SongList::Read(bytesOf(kGameAssets / "Music/MusicList.json"), "Music/MusicList");
    EXPECT_EQ(list.musicList.size(), 10u);
    EXPECT_TRUE(list.refusals.empty());
}

TEST(ReplayText, ReadsWhatItWritesAndRefusesDamagedLinesNamingThem) {
    // Two taps share a time and differ only in kind, and that time has a fraction, so the round
    // trip shows that order, kind and fraction all survive.
    const std::vector<ReplayTap> taps{{1000.5f, false}, {1000.5f, true}, {2500, false}};
    EXPECT_EQ(ReadReplay(FormatReplay(taps), "taps.txt"), taps);
    // Covers a Windows line ending, an empty line, which is skipped, and a last line without a
    // line break. Times may go backwards: 1500 after 2000 is accepted.
    EXPECT_EQ(ReadReplay("1000 note\r\n\n2000 ojama\n1500 note", "taps.txt").size(), 3u) << "kept in file order";
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {
        // A nan once stopped every later tap from being played.
        {"1000 note\nnan note\n3000 note\n", "taps.txt: line 2: not a time of the song in milliseconds"},
        {"inf ojama\n", "taps.txt: line 1: not a time of the song in milliseconds"},
        {"1e39 note\n", "taps.txt: line 1: not a time of the song in milliseconds"},
        {"1000 drum\n", "taps.txt: line 1: not a time, a space and \"note\" or \"ojama\""},
        {"1000\n", "taps.txt: line 1: not a time, a space and \"note\" or \"ojama\""},
        {" note\n", "taps.txt: line 1: not a time of the song in milliseconds"},
    };
    // A refusal counts lines from 1 and names the bad one even after good lines, as the nan case
    // shows. 1e39 is a number, but beyond the largest float of about 3.4e38.
    for (const auto& c : cases) {
        try {
            ReadReplay(c.text, "taps.txt");
            ADD_FAILURE() << "read: " << c.text;
        } catch (const bp::ContentError& e) {
            EXPECT_STREQ(e.what(), c.refusal) << c.text;
        }
    }
}

}  // namespace
