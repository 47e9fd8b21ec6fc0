// The song list as read from its resource, and what the view makes of a list
// or a song it cannot fully use.
#include <gtest/gtest.h>

#include "SongSelectWorld.h"

namespace songtest {
namespace {

using MusicNum::MusicNumber;

// Checks the song list from its text to the view: how a star count and a list position are turned
// into numbers, then what is left to use when the list, one song or the view itself is faulty. A
// song that cannot be read is dropped while the others keep their numbers; a song whose preview
// cannot play stays in the list and can still be started. The faulty lists are made by changing a
// fresh copy of TenSongs, so no fault carries over to the next case.
TEST(SongListStars, TheLastLitStarIsOneBelowTheCountAndNoneForAnUnknownDifficulty) {
    const MusicListJsonConvert::DifficultyStar stars{0, 3, 7};
    const struct {
        // The answer is the position of the last lit star, counted from 0: 3 stars give 2 and 7
        // give 6. No stars give 0 - 1 = -1, the same answer as for a difficulty that does not
        // exist, such as 500.
        int difficulty;
        int lastLit;
    } cases[] = {{MusicNumber::easy, -1}, {MusicNumber::normal, 2}, {MusicNumber::hard, 6}, {500, -1}, {3000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(stars.GetDifficultyStar(static_cast<MusicNumber::Difficulty>(c.difficulty)), c.lastLit)
            << c.difficulty;
}

TEST(SongListIndex, APositionInTheListIsTheSongsFlagBit) {
    SongSelectWorld world;
    world.ShowSongs();
    const auto& index = world.manager->MusicListJsonConvert->MusicIndex;
    // The first, a middle and the last position are checked, so a shift by one or a wrong end
    // would show.
    EXPECT_EQ(index.at("Song0"), MusicNumber::Shooting_Star);
    EXPECT_EQ(index.at("Song3"), MusicNumber::Beside);
    EXPECT_EQ(index.at("Song9"), MusicNumber::Oyasumi);
}

// Each case spoils the list of ten songs; the view shows what could be read.
TEST(SongListFaults, TheViewShowsTheSongsThatCouldBeReadAndTheLogSaysWhatWasWrong) {
    // Hands the song array to spoil by reference, so the change lands in the list before it is
    // written out as text and read again by the world.
    const auto spoiled = [](auto spoil) {
        Json list = TenSongs();
        spoil(list["musicList"]);
        return SongSelectWorld::ListText{list.dump()};
    };
    const std::vector<std::string> allButOne{"Song0", "Song2", "Song3", "Song4", "Song5",
                                             "Song6", "Song7", "Song8", "Song9"};
    // The cases fall into two groups. If the text as a whole is unusable, no song is shown; if
    // only entry 1 is wrong, just that song is missing. The count 2147483648 is one past the
    // 32-bit maximum, and the log must show it unchanged, so the range has to be checked before
    // the number is narrowed.
    const struct {
        const char* name;
        SongSelectWorld::ListText list;
        std::vector<std::string> shown;
        const char* logged;
    } cases[] = {
        {"no list", {std::nullopt}, {}, "no song list"},
        {"not JSON", {"{\"musicList\": [ {\"name\": "}, {}, "Music/MusicList: not JSON"},
        {"list of the wrong type",
         {"{\"musicList\": {\"name\": \"Song0\"}}"},
         {},
         "Music/MusicList: musicList: is an object, not an array"},
        {"nested too deep",
         {"{\"musicList\": " + std::string(100, '[') + std::string(100, ']') + "}"},
         {},
         "nested deeper than 64 levels"},
        {"a star count that is text", spoiled([](Json& l) { l[1]["difficultyStar"]["easy"] = "3"; }), allButOne,
         "Music/MusicList: musicList[1].difficultyStar.easy: is text, not a whole number"},
        {"a star count past 32 bits", spoiled([](Json& l) { l[1]["difficultyStar"]["hard"] = 2147483648LL; }),
         allButOne, "musicList[1].difficultyStar.hard: out of range (-99 to 99): 2147483648"},
        {"a name that is a number", spoiled([](Json& l) { l[1]["name"] = 1; }), allButOne,
         "musicList[1].name: is a number, not text"},
        {"an empty name", spoiled([](Json& l) { l[1]["name"] = ""; }), allButOne, "musicList[1].name: is empty"},
        {"a missing clip name", spoiled([](Json& l) { l[1].erase("mp3Name"); }), allButOne,
         "musicList[1]: has no \"mp3Name\""},
        {"a song that is no object", spoiled([](Json& l) { l[1] = 7; }), allButOne,
         "musicList[1]: is a number, not an object"},
        {"two songs with one name", spoiled([](Json& l) { l[1]["name"] = "Song0"; }), allButOne,
         "two songs named Song0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SongSelectWorld world(c.list);
        MusicManager& songs = world.ShowSongs();
        EXPECT_EQ(world.ButtonNames(), c.shown);
        EXPECT_TRUE(bp::Log::contains(c.logged));
        // With no songs shown there is nothing to tap or look up.
        if (c.shown.empty()) continue;
        // Without Song1, Song3 is third in the view but keeps the number of its place in the file,
        // 3. Counting only the songs shown would give it another song's number.
        EXPECT_EQ(songs.MusicListJsonConvert->MusicIndex.at("Song3"), MusicNumber::Beside)
            << "later songs keep their bits";
        world.TapSong("Song0");
        EXPECT_EQ(world.cm->MusicNum, MusicNumber::Shooting_Star) << "the first of a name is the one kept";
        EXPECT_EQ(world.Playing(), "clip0");
    }
}

// Each case spoils song 1's preview; song 0's preview plays first.
TEST(SongListFaults, ASongWithoutAPlayablePreviewIsStillChosenAndStartedOverTheHomeMusic) {
    // Each value is still text, so song 1 passes the reading of the list and can be tapped. "9.0s"
    // shows that the whole text must be a number, not just its start.
    const struct {
        const char* name;
        const char* key;
        const char* value;
        const char* logged;
    } cases[] = {
        {"start is no number", "startClimaxTime", "soon", "the climax of Song1 is not a section"},
        {"end is empty", "endClimaxTime", "", "the climax of Song1 is not a section"},
        {"trailing text", "endClimaxTime", "9.0s", "the climax of Song1 is not a section"},
        {"ends before it starts", "endClimaxTime", "1.5", "the climax of Song1 is not a section"},
        {"no clip of that name", "mp3Name", "missing", "no song clip named missing"},
        {"a clip without its file", "mp3Name", "clip7", "the song clip BGM/clip7 cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json list = TenSongs();
        list["musicList"][1][c.key] = c.value;
        SongSelectWorld world(list);
        MusicManager& songs = world.ShowSongs();
        // An earlier preview must be playing first; otherwise a failure to stop it could not be
        // noticed.
        world.TapSong("Song0");
        ASSERT_EQ(world.Playing(), "clip0");

        world.TapSong("Song1");
        EXPECT_TRUE(bp::Log::contains(c.logged));
        EXPECT_EQ(world.Playing(), "home_inst") << "the home music comes back instead of the earlier preview";
        EXPECT_TRUE(world.home->isRunningHomeBGM);
        EXPECT_EQ(songs.selectedName, "Song1");
        EXPECT_EQ(world.cm->MusicNum, MusicNumber::MagicalRadical);
        EXPECT_TRUE(songs.DecisionBtn->interactable());

        // A second tap on the song already chosen starts it, so a broken preview must not undo the
        // choice made by the first tap.
        world.TapSong("Song1");
        EXPECT_TRUE(world.FadingTo(SceneNames::Playgame));
    }
}

TEST(SongListFaults, AViewWithoutItsReferencesSaysSoAndIgnoresTaps) {
    SongSelectWorld world;
    // A bare object gets the component with none of its references set; the step after it lets the
    // component run and report them.
    world.engine.build([&] { bp::Object::create("Lonely").add<MusicManager>(); });
    world.step();
    EXPECT_TRUE(bp::Log::contains("MusicManager: ScrollContent is nothing"));
    EXPECT_TRUE(bp::Log::contains("MusicManager: DecisionBtn is nothing"));
    MusicManager& lonely = *world.Find("Lonely").get<MusicManager>();
    // Called directly, as this view has no buttons to tap. Both calls must return without using
    // the absent references, and no song may be chosen.
    lonely.OnClick("Song0");
    lonely.BackClothScene();
    EXPECT_FALSE(lonely.selectedName);
}

}  // namespace
}  // namespace songtest
