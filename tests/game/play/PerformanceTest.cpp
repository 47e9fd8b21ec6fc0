// Scenario tests of a performance on the headless backend, with fixture
// charts and scripted taps through the play keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/online/GameServer.h"
#include "game/online/RecordServer.h"
#include "game/play/NoteController.h"
#include "game/play/PlayWorld.h"
#include "game/play/Resultdisplay.h"
#include "game/play/Tutorial.h"
#include "game/settings/InputOffset.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "rules/ChartFile.h"
#include "rules/Performance.h"
#include "support/FileBytes.h"
#include "support/WaitUntil.h"

namespace {

using MusicNum::MusicNumber;

// The cases close in on the limits of the judgement: a tap up to 250 ms early hits, one between
// 250 and 1000 ms early fails the note, and one earlier still leaves it untouched. On the late
// side the limit is the miss at 200 ms, so 190 hits and 225 fails.
TEST(PerformanceJudge, TapsAreJudgedByTheirDistanceFromTheDueTime) {
    // A tap more than 200 ms late comes after the note's miss, and a missed
    // note is judged no more: the tap finds nothing near.
    struct Case {
        // Negative is early, positive is late, measured from the first note's due time.
        float offsetMs;
        int successes, failures;
        // Whether the first note is closed afterwards. At -1010 both counts stay 0 and the note is
        // still open, which the counts alone would not tell apart from a late update.
        bool judged;
    };
    const Case cases[] = {{-240, 1, 0, true}, {-260, 0, 1, true},    {-1010, 0, 0, false},  {150, 1, 0, true},
                          {-990, 0, 1, true}, {-249.5f, 1, 0, true}, {-250.5f, 0, 1, true}, {190, 1, 0, true},
                          {225, 0, 1, true},  {249.5f, 0, 1, true},  {250.5f, 0, 1, true}};
    for (const auto& c : cases) {
        PlayWorld world;
        // The second note lies 10 s behind the first, so even the latest tap, at 10250.5, is more
        // than 9 s ahead of it and cannot be judged against it.
        world.writeChart(0, "easy", {{"note", 10000}, {"note", 20000}}, 21);
        PlayManager* play = world.startPlay();
        ASSERT_NE(play, nullptr);
        // The song is brought to just before the tap, so whatever the play does ahead of that
        // moment has already happened when the tap comes.
        world.runToSongMs(10000 + c.offsetMs - 30);
        world.tapAt(10000 + c.offsetMs, bp::Key::F);
        EXPECT_EQ(play->judging.tally.successes, c.successes) << c.offsetMs;
        EXPECT_EQ(play->judging.tally.failures, c.failures) << c.offsetMs;
        EXPECT_EQ(!play->judging.judge.open(0), c.judged) << c.offsetMs;
    }
}

// The first song's easy chart played through with one tap a note, each
// `lateMs` after its due time plus the input offset; the counts, the final
// score and the rules' own judgement of the taps the game kept.
struct Replayed {
    // An avoided obstacle counts among the successes as well, so successes and failures together
    // cover the chart and avoidances must not be added to them.
    int successes = 0, failures = 0, avoidances = 0, maxcombo = 0;
    float score = 0;
    // What rules::JudgePerformance makes of the kept taps, without the play's frames or scene.
    rules::PerformanceResult rejudged;
    int notes = 0;
};

// Runs a whole play in a world of its own: the shipped chart over silent music, one tap for each
// note, then a second judgement of the kept taps. When no play starts, the result comes back with
// its zeros.
Replayed ReplayShippedChart(float lateMs, float offsetMs) {
    PlayWorld world;
    std::filesystem::copy_file(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets/Charts/Chart_0.json",
                               world.assets / "Charts/Chart_0.json");
    std::ifstream file(world.assets / "Charts/Chart_0.json");
    const rules::ChartFile chart = rules::ReadChartFile(std::string(std::istreambuf_iterator<char>(file), {}));
    // The play looks for its music by the chart's title. The silence outlasts the last note by 2
    // s, which leaves room for the latest tap used here, 225 + 300 = 525 ms after the due time.
    world.writeSilence("BGM/" + chart.title + ".wav", chart.notes.back().timing / 1000 + 2);
    // The override is in force just while the play starts, so the play has to take the offset at
    // that point. It is lifted before the early return below, so it cannot leak into the next
    // replay.
    InputOffset::OverrideForRun(offsetMs);
    PlayManager* play = world.startPlay();
    InputOffset::OverrideForRun(std::nullopt);
    Replayed replayed;
    if (!play) return replayed;
    for (const rules::ChartNote& note : chart.notes) {
        // A note due at 10000 with lateMs -245 and offsetMs 300 is tapped at 10055: late by the
        // clock, but 245 ms early once the offset is taken off.
        const float at = note.timing + lateMs + offsetMs;
        world.runToSongMs(at - 30);
        world.tapAt(at, note.ojama ? bp::Key::J : bp::Key::F);
    }
    // The counts are read after the end, when misses near the close of the chart have been entered
    // too.
    world.runWhile([&] { return !play->ended; });
    // The values fill Replayed in the order of its members, so moving a member there means moving
    // its value here. The rules get the same offset as the play, since the kept taps still contain
    // it.
    replayed = {
        play->judging.tally.successes,
        play->judging.tally.failures,
        play->judging.tally.avoidances,
        play->judging.tally.maxCombo,
        play->score.shown,
        rules::JudgePerformance(chart.notes, rules::Level::Easy, play->judging.judgedTaps, rules::FromMs(offsetMs)),
        static_cast<int>(chart.notes.size())};
    return replayed;
}

// The three tap times cover a clean hit, a tap between the miss at 200 ms and its showing at 250
// ms, and a tap 5 ms inside the early limit. Each is replayed without an offset and then with
// four, and the outcome must not change.
TEST(PerformanceJudge, EachNoteIsJudgedOnceAndTheOffsetShiftsTheWholeJudgement) {
    for (float late : {0.0f, 225.0f, -245.0f}) {
        const Replayed plain = ReplayShippedChart(late, 0);
        // Holds whatever the taps achieve: a note counted twice or passed over would break the
        // sum.
        EXPECT_EQ(plain.successes + plain.failures, plain.notes) << late;
        for (float offset : {-300.0f, -150.0f, 150.0f, 300.0f}) {
            // With late 225 and offset -300 the taps land 75 ms before the due times, yet they
            // must count exactly like taps 225 ms late without an offset.
            const Replayed shifted = ReplayShippedChart(late, offset);
            EXPECT_EQ(shifted.successes, plain.successes) << late << " " << offset;
            EXPECT_EQ(shifted.failures, plain.failures) << late << " " << offset;
            EXPECT_EQ(shifted.avoidances, plain.avoidances) << late << " " << offset;
            EXPECT_EQ(shifted.maxcombo, plain.maxcombo) << late << " " << offset;
            // The floats are compared for exact equality: the offset may decide when a tap is
            // judged, but must not leave even a rounding trace in the score.
            EXPECT_EQ(shifted.score, plain.score) << late << " " << offset;
            // The taps the game kept judge the same by the rules alone.
            EXPECT_EQ(shifted.rejudged.tally.successes, shifted.successes) << late << " " << offset;
            EXPECT_EQ(shifted.rejudged.tally.failures, shifted.failures) << late << " " << offset;
            EXPECT_EQ(shifted.rejudged.finalScore, shifted.score) << late << " " << offset;
        }
    }
}

// Covers both ways to lose a combo, a failed tap and an untouched note, each followed by hits that
// start a new count from 1.
TEST(PerformanceJudge, AFailureOrAMissEndsTheComboAndTheLongestOneIsKept) {
    // Per note at 5000, 6000, ...: "hit" on time, "fail" 400 ms early, "miss" untouched.
    struct Case {
        std::vector<const char*> taps;
        // The running combo when the chart is over, and the longest reached on the way.
        int combo, maxcombo;
    };
    // In the second case the combo runs 1, 2, 0, 1, so it ends at 1 with 2 as the longest. In the
    // last one the final miss clears the combo but leaves the longest at 3.
    const Case cases[] = {{{"hit", "miss", "hit"}, 1, 1},
                          {{"hit", "hit", "miss", "hit"}, 1, 2},
                          {{"hit", "hit", "fail", "hit"}, 1, 2},
                          {{"hit", "fail", "hit", "hit", "hit"}, 3, 3},
                          {{"hit", "hit", "hit", "miss"}, 0, 3}};
    for (const auto& c : cases) {
        PlayWorld world;
        std::vector<std::pair<std::string, int>> notes;
        for (std::size_t i = 0; i < c.taps.size(); ++i) notes.emplace_back("note", 5000 + 1000 * int(i));
        world.writeChart(0, "easy", notes, 14);
        PlayManager* play = world.startPlay();
        ASSERT_NE(play, nullptr);
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            const float due = 5000.0f + 1000.0f * float(i);
            const std::string tap = c.taps[i];
            if (tap == "miss") continue;
            // 400 ms early falls in the band between 250 and 1000 ms, where a tap closes the note
            // as a failure. The note before it was due 600 ms earlier and is closed by then, so it
            // cannot take the tap.
            const float at = tap == "hit" ? due : due - 400;
            world.runToSongMs(at - 30);
            world.tapAt(at, bp::Key::F);
        }
        // One second past the last due time, for instance 9000 for four notes with the last at
        // 8000. A miss shows 250 ms after its note, so a miss at the end is counted before the
        // checks.
        world.runToSongMs(5000.0f + 1000.0f * float(c.taps.size()));
        EXPECT_EQ(play->judging.tally.combo, c.combo) << c.taps.size();
        EXPECT_EQ(play->judging.tally.maxCombo, c.maxcombo) << c.taps.size();
    }
}

// A note is missed 200 ms after its due time; the play shows the miss 50 ms
// later still, once no tap stamped before the miss can arrive.
TEST(PerformanceJudge, LaunchesTwoSecondsAheadAndShowsTheMissOnceNoEarlierTapCanCome) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"ojama", 10000}});
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    auto* note = play->chart.notes[0]->get<NoteController>();
    // isGo turns true when the note sets off, and GoTime holds the song time of that moment, here
    // 10000 - 2000 = 8000.
    world.runWhile([&] { return !note->isGo; });
    EXPECT_GE(note->GoTime, 8000.0f);
    // The launch happens on a frame, not at an exact time, so a little over two frames of 60 per
    // second are allowed for.
    EXPECT_LT(note->GoTime, 8000.0f + 40);
    // Gives the obstacle something to take away: 12 - 5 = 7 is expected below. From a score of 0
    // the loss would not be visible.
    play->judging.tally.score = 12;
    world.runWhile([&] { return play->judging.tally.failures == 0; });
    // 10000 + 200 for the miss + 50 for taps still on their way. An earlier showing could
    // contradict a tap stamped before the miss.
    EXPECT_GT(play->SongClock(), 10250.0f);
    EXPECT_LT(play->SongClock(), 10250.0f + 40);
    EXPECT_FLOAT_EQ(play->score.shown, 7.0f);
    EXPECT_FALSE(play->judging.judge.open(0));  // a missed note leaves the candidates
    EXPECT_FALSE(play->chart.notes[0]->activeSelf());
}

TEST(PerformanceJudge, AnObstacleTakesFivePointsButNeverBelowZero) {
    struct Case {
        float before, after;
    };
    // A score of 3 would become -2 and is held at 0. The pair 5 and 0 meets the limit exactly.
    const Case cases[] = {{12, 7}, {5, 0}, {3, 0}, {0, 0}};
    for (const auto& c : cases) {
        PlayWorld world;
        world.writeChart(0, "easy", {{"ojama", 10000}});
        PlayManager* play = world.startPlay();
        ASSERT_NE(play, nullptr);
        world.runToSongMs(9000);
        // Set at 9000, ahead of the miss at 10200, so the loss is taken from this value.
        play->judging.tally.score = c.before;
        world.runWhile([&] { return play->judging.tally.failures == 0; });
        world.frames(30);  // past the damage animation
        EXPECT_FLOAT_EQ(play->score.shown, c.after) << c.before;
    }
}

// The tap at 5080 is 80 ms from the first note and 20 ms from the obstacle, and both are within
// reach. Judging by list order would pick the first, judging by distance picks the second.
TEST(PerformanceJudge, TheNearestNoteIsSearchedOverTheWholeList) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 5000}, {"ojama", 5100}, {"note", 8000}});
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(5040);
    world.tapAt(5080, bp::Key::F);  // current note is a normal note; the nearest is the obstacle
    // One avoided obstacle raises both counts by one.
    EXPECT_EQ(play->judging.tally.avoidances, 1);
    EXPECT_EQ(play->judging.tally.successes, 1);
    EXPECT_FALSE(play->judging.judge.open(1));
    // The passed-over note stays open and can still be hit or missed later.
    EXPECT_TRUE(play->judging.judge.open(0));
}

// The first quarter of a song of the game (about 90 s long).
std::string TruncatedSong() {
    const std::string whole = bytesOf(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets/BGM/Beside.ogg");
    // The cut is made in bytes, not in time. The start of the file is intact, so it opens as music
    // and runs out after roughly a quarter of its length, well before the note at 45 s that is set
    // against it.
    return whole.substr(0, whole.size() / 4);
}

// Each case damages the chart of song 0 or its music: the performance never
// starts, the log names the file (and the note), the player sees the notice,
// and nothing is paid or recorded; the title follows 2 s later.
// A failure sounds only when it ends a combo: "miss" for a failed tap or a
// missed note, "ojamaMiss" for an obstacle note that takes points.
TEST(PerformanceSounds, AFailureSoundsWhenItEndsACombo) {
    struct Case {
        const char* what;
        const char* second;  // the kind of the note due at 4000 ms
        bool hitFirst;       // the note due at 3000 ms is hit
        float secondTapAt;   // 0: the second note is left to be missed
        const char* heard;   // empty: neither miss sound
    };
    const Case cases[] = {
        {"a miss after a hit", "note", true, 0, "miss"},
        {"a failed tap after a hit", "note", true, 3700, "miss"},
        {"a missed obstacle after a hit", "ojama", true, 0, "ojamaMiss"},
        {"a miss that ends no combo", "note", false, 0, ""},
    };
    for (const Case& c : cases) {
        PlayWorld world;
        world.writeChart(0, "easy", {{"note", 3000}, {c.second, 4000}});
        // The two effects must lie in the world's assets before SEListSet is called, so that the
        // sound manager can take them up.
        std::filesystem::create_directories(world.assets / "SE");
        for (const char* effect : {"miss", "ojamaMiss"})
            std::filesystem::copy_file(
                std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets/SE" / (std::string(effect) + ".ogg"),
                world.assets / "SE" / (std::string(effect) + ".ogg"));
        SoundManager& sound = *SoundManager::Instance();
        sound.SEListSet();
        PlayManager* play = world.startPlay();
        ASSERT_NE(play, nullptr);
        world.runToSongMs(3000 - 30);
        if (c.hitFirst) world.tapAt(3000, bp::Key::F);
        if (c.secondTapAt > 0) {
            world.runToSongMs(c.secondTapAt - 30);
            // The kind is compared as a std::string, since comparing two const char pointers would
            // compare addresses. The tap at 3700 is 300 ms early, which makes it a failure and not
            // a hit.
            world.tapAt(c.secondTapAt, c.second == std::string("ojama") ? bp::Key::J : bp::Key::F);
        }
        // hitFirst counts as 1 or 0 here: after a hit the wait is for one failure, without it for
        // two. The sounds are read straight afterwards, while a short effect is still playing.
        world.runWhile([&] { return play->judging.tally.failures < 2 - c.hitFirst; }, 600);
        const std::vector<std::string> playing = sound.seSpeaker->oneShotsPlaying();
        // Both effects are checked in each case, so the wrong sound fails the test as much as a
        // missing one. An empty `heard` matches neither name.
        for (const char* effect : {"miss", "ojamaMiss"})
            EXPECT_EQ(std::find(playing.begin(), playing.end(), effect) != playing.end(),
                      effect == std::string(c.heard))
                << c.what << ": " << effect;
    }
}

// Each case gets a fresh world, writes its music and chart, starts the play and looks for its
// message in the log. Then it leaves through the notice's Back button and checks that the store is
// as it was.
TEST(PerformanceFlow, DamagedContentIsNamedShownAndNeverCountedAsAPlay) {
    const std::string fine = R"("title":"Fixture0","bpm":"120","level":"easy")";
    // A valid note list for the cases that damage something else, so that the expected complaint
    // is the first thing wrong with the chart.
    const std::string one = R"("notes":[{"type":"note","timing":"1000"}])";
    std::string manyNotes = R"({"type":"note","timing":"1000"})";
    // One note before the loop and 4096 from it make 4097, one more than a chart may hold.
    for (int i = 0; i < 4096; ++i) manyNotes += R"(,{"type":"note","timing":"1000"})";
    const struct {
        const char* name;
        // Without a value no chart file is written at all.
        std::optional<std::string> chart;
        double musicSeconds;  // 0: a music file that is no sound; -1: a song's file cut short
        // Part of the expected log line. It names the chart or the music and, for a bad note, its
        // index counted from 0.
        const char* logged;
    } cases[] = {
        {"missing", std::nullopt, 4, "no chart at Charts/Chart_0"},
        {"not JSON", "{\"title\": ", 4, "Charts/Chart_0: not JSON"},
        {"numbers", "{" + fine + R"(,"notes":[{"type":"note","timing":1000}]})", 4,
         "Charts/Chart_0: notes[0].timing: is a number, not text"},
        {"nan timing", "{" + fine + R"(,"notes":[{"type":"note","timing":"1000"},{"type":"note","timing":"nan"}]})", 4,
         "Charts/Chart_0: notes[1].timing: not a finite number: \"nan\""},
        {"infinite timing", "{" + fine + R"(,"notes":[{"type":"note","timing":"inf"}]})", 4,
         "notes[0].timing: not a finite number: \"inf\""},
        {"zero bpm", R"({"title":"Fixture0","bpm":"0",)" + one + "}", 4, "Charts/Chart_0: bpm: out of range: 0"},
        {"negative bpm", R"({"title":"Fixture0","bpm":"-120",)" + one + "}", 4,
         "Charts/Chart_0: bpm: out of range: -120"},
        {"infinite bpm", R"({"title":"Fixture0","bpm":"inf",)" + one + "}", 4,
         "Charts/Chart_0: bpm: not a finite number"},
        {"out of order", "{" + fine + R"(,"notes":[{"type":"note","timing":"2000"},{"type":"note","timing":"1500"}]})",
         4, "Charts/Chart_0: note 1 is due before the note ahead of it"},
        {"before the song", "{" + fine + R"(,"notes":[{"type":"note","timing":"-5"}]})", 4,
         "Charts/Chart_0: notes[0].timing: out of range: -5"},
        {"too many notes", "{" + fine + R"(,"notes":[)" + manyNotes + "]}", 4, "Charts/Chart_0: more than 4096 notes"},
        {"no notes", "{" + fine + R"(,"notes":[]})", 4, "Charts/Chart_0: has no notes"},
        {"notes missing", "{" + fine + "}", 4, "Charts/Chart_0: has no \"notes\""},
        {"too deep", "{" + fine + R"(,"notes":)" + std::string(70000, '[') + "}", 4,
         "Charts/Chart_0: nested deeper than 64 levels"},
        {"no title", R"({"bpm":"120",)" + one + "}", 4, "Charts/Chart_0: has no \"title\""},
        {"music missing", R"({"title":"Elsewhere","bpm":"120",)" + one + "}", 4,
         "BGM/Elsewhere: the music of Charts/Chart_0 cannot be opened"},
        {"music damaged", "{" + fine + "," + one + "}", 0,
         "BGM/Fixture0: the music of Charts/Chart_0 cannot be opened"},
        {"music too short", "{" + fine + R"(,"notes":[{"type":"note","timing":"5000"}]})", 3,
         "BGM/Fixture0: the music ends before the last note of Charts/Chart_0"},
        // A song's file cut to its first quarter, with a note at the half.
        {"music truncated",
         "{" + fine + R"(,"notes":[{"type":"note","timing":"1000"},{"type":"note","timing":"45000"}]})", -1,
         "BGM/Fixture0: the music ends before the last note of Charts/Chart_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWorld world;
        // The sign picks the music: silence of that length, a .wav without sound data, or the
        // shortened song. In the missing-music case the silence is written too, but under a title
        // the chart does not ask for.
        if (c.musicSeconds > 0) world.writeSilence("BGM/Fixture0.wav", c.musicSeconds);
        else if (c.musicSeconds == 0) world.writeFile("BGM/Fixture0.wav", "RIFF, but no sound");
        else world.writeFile("BGM/Fixture0.ogg", TruncatedSong());
        if (c.chart) world.writeFile("Charts/Chart_0.json", *c.chart);
        const auto money = world.store.getInt("Money");
        // Capturing starts before the play does, because the content is read and reported during
        // startPlay.
        bp::Log::startCapture();
        PlayManager* play = world.startPlay();
        // Damaged content still gives a PlayManager: it carries the notice, while isPlaying stays
        // false.
        ASSERT_NE(play, nullptr);
        EXPECT_TRUE(bp::Log::contains(c.logged)) << c.logged;
        ASSERT_TRUE(play->contentNotice);
        EXPECT_TRUE(play->contentNotice->activeInHierarchy());
        world.frames(600);  // 10 s: the notice waits for the player
        EXPECT_EQ(world.fadingTo(), "");
        EXPECT_FALSE(play->isPlaying);
        bp::Object* back = world.engine.find("Back");
        ASSERT_NE(back, nullptr);
        // Pressing Back starts the fade to the title. Ten seconds of waiting before it did not.
        back->get<bp::Button>()->onClick.invoke();
        world.frames(1);
        EXPECT_EQ(world.fadingTo(), "Title");
        world.finishFade();
        EXPECT_EQ(world.sceneName(), "Title");
        EXPECT_EQ(world.store.getInt("Money"), money);
        // No record is waiting to be sent, and no score key exists that a result could be read
        // from.
        EXPECT_TRUE(world.store.outgoing().empty());
        EXPECT_FALSE(world.store.hasKey("score"));
    }
}

TEST(PerformanceFlow, ExactlyFiftyFivePercentClearsAndLeadsToTheBonusStageUnpaid) {
    PlayWorld world;
    // Chart 1002 belongs to song 2 at normal, as 2003 below belongs to song 3 at hard and 0 to
    // song 0 at easy.
    world.writeChart(1002, "normal", {{"note", 3000}}, 4);
    const int money = world.store.getInt("Money");
    PlayManager* play = world.startPlay(2, MusicNumber::normal);
    ASSERT_NE(play, nullptr);
    world.runToSongMs(3000 - 30);
    world.tapAt(3000, bp::Key::F);
    // Written after the tap, so it replaces the points of the hit and puts the tally exactly on
    // the line.
    play->judging.tally.score = 275;  // 55 % of 500
    world.runWhile([&] { return !play->ended; });
    // 302.5 + 1000 + 10000 = 11302.5.
    EXPECT_FLOAT_EQ(world.store.getFloat("score"), 275 * 1.1f + 1000 + 10000);
    EXPECT_EQ(world.store.getString("difficulty"), "normal");
    EXPECT_EQ(world.store.getString("playmusic"), "Fixture1002");
    // One bit for each song: song 2 gives 1 << 2 = 4.
    EXPECT_EQ(world.store.getInt("NormalClear"), 4);
    // With the bonus stage still to come, neither its result nor any money is stored yet.
    EXPECT_FALSE(world.store.hasKey("bonusstageresult"));
    EXPECT_EQ(world.store.getInt("Money"), money);
    // No fade after 50 frames and a fade by 70 put the change of scene at about one second after
    // the end.
    world.frames(50);
    EXPECT_EQ(world.fadingTo(), "");
    world.frames(20);
    EXPECT_EQ(world.fadingTo(), "Bonusgame");
    world.finishFade();
    EXPECT_EQ(world.sceneName(), "Bonusgame");
}

TEST(PerformanceFlow, BelowTheLinePaysAtOnceAndPostsOneRecord) {
    // Declared ahead of the world, so it is destroyed after it and outlives whatever the world
    // still sends.
    RecordServer server;
    GameServer::SetBaseAddress(server.address());
    PlayWorld world;
    world.writeChart(2003, "hard", {{"note", 2500}, {"ojama", 3000}}, 4);
    world.store.setInt("SelectedHouse", 4);  // house rate 1.2
    world.cm().ClothNum = 2;                 // outfit rate 1.15
    const int money = world.store.getInt("Money");
    PlayManager* play = world.startPlay(3, MusicNumber::hard);
    ASSERT_NE(play, nullptr);
    world.runToSongMs(2500 - 30);
    world.tapAt(2500, bp::Key::F);
    world.runWhile([&] { return !play->ended; });
    // The post travels in real time.
    WaitUntil([&] {
        // The frames keep the game running between looks at the server, so that it can go on with
        // the post.
        world.frames(1);
        return !server.records().empty();
    });
    // Put back before the checks, since a failing ASSERT leaves the test early and would otherwise
    // keep this address for later tests.
    GameServer::SetBaseAddress({});

    const float finalScore = play->score.shown;
    EXPECT_EQ(play->judging.tally.successes, 1);
    EXPECT_EQ(play->judging.tally.failures, 1);
    EXPECT_EQ(play->judging.tally.maxCombo, 1);
    // The hit adds 5, the missed obstacle takes 5 back; one combo of 1.
    EXPECT_NEAR(finalScore, 1000, 0.01f);
    EXPECT_EQ(world.store.getInt("Money") - money, 1380);  // 1000 x 1.15 x 1.2
    EXPECT_EQ(world.store.getInt("bonusstageresult"), 0);
    // Song 3 gives 1 << 3 = 8. The bit is stored for a play below the bonus line as well.
    EXPECT_EQ(world.store.getInt("HardClear"), 8);
    ASSERT_EQ(server.records().size(), 1u);
    EXPECT_EQ(server.records()[0].fields[1].second, "Fixture2003");
    // The fields are read by position, the title second and the score fourth, and the score is
    // sent without its fraction.
    EXPECT_EQ(server.records()[0].fields[3].second, std::to_string(static_cast<int>(finalScore)));
    // Two more seconds, in which a second post would show up.
    world.frames(120);
    EXPECT_EQ(server.records().size(), 1u);
    EXPECT_TRUE(play->result.display->gameClear->GetBool("display"));
}

TEST(PerformanceFlow, PauseAndResumeContinueFromTheSavedPosition) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 63500}}, 70);
    PlayManager* play = world.startPlay();
    ASSERT_NE(play, nullptr);
    world.runToSongMs(63200);
    // Read from the clock because the run stops on a frame, a little past 63200.
    const float pausedAt = play->SongClock();
    world.tapAt(pausedAt, bp::Key::Escape);
    // Two seconds of pause against a note due in 300 ms: if the song ran on, the note would be
    // missed and the hit at the end impossible.
    world.frames(120);
    EXPECT_FALSE(play->enabled());
    EXPECT_FALSE(play->music->isPlaying());
    // The member holds seconds, the song clock milliseconds.
    EXPECT_NEAR(play->pausedAt * 1000, pausedAt, 20);
    world.tapAt(play->SongClock(), bp::Key::Escape);
    world.finishCountdown();
    EXPECT_TRUE(play->enabled());
    EXPECT_NEAR(play->SongClock(), pausedAt, 40);
    world.runToSongMs(63500 - 30);
    world.tapAt(63500, bp::Key::F);
    EXPECT_EQ(play->judging.tally.successes, 1);
}

TEST(PerformanceFlow, TheTutorialWaitsForItsPanelAndEndsAtHome) {
    PlayWorld world;
    world.writeChart(0, "easy", {{"note", 2500}}, 3);
    world.cm().tutorial = true;
    const int played = world.store.getInt("totalplaystage");
    // The pointer is fetched separately below, because with the tutorial on the play is still
    // hidden.
    world.startPlay(5, MusicNumber::hard);
    PlayManager* play = world.engine.findOfType<PlayManager>();
    EXPECT_EQ(play, nullptr);  // hidden until the panel is read
    bp::Object* panel = world.engine.find("TutorialPanel");
    ASSERT_NE(panel, nullptr);
    // The choice must point to the one chart written above before tutorial() sets the play going.
    world.cm().MusicNum = MusicNumber::Shooting_Star;
    world.cm().MusicDifficulty = MusicNumber::easy;
    panel->get<Tutorial>()->tutorial();
    world.frames(2);
    play = world.engine.findOfType<PlayManager>();
    ASSERT_NE(play, nullptr);
    world.runWhile([&] { return world.sceneName() == "Playgame"; }, 2000);
    EXPECT_EQ(world.sceneName(), "Home");
    EXPECT_FALSE(world.cm().tutorial);
    // The tutorial runs a whole song but does not add to the number of stages played.
    EXPECT_EQ(world.store.getInt("totalplaystage"), played);
}

}  // namespace
