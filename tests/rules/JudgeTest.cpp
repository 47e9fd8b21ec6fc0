// The judge: which note a tap judges and how, misses by song time, each note
// judged once, and the input offset moving the whole judgement.
#include <gtest/gtest.h>

#include <random>

#include "rules/Judge.h"
#include "rules/Performance.h"
#include "rules/RulesCharts.h"

namespace {

using rules::Button;
using rules::ChartNote;
using rules::FromMs;
using rules::Judge;
using rules::Judgement;
using rules::Verdict;

// The result of one tap: the misses reported on the way to its time, in order, and the tap's own
// judgement.
struct Outcome {
    std::vector<Judgement> misses;
    Judgement tap;
};

// Uses a new judge for each call, so no note closed by an earlier tap can affect the result.
Outcome TapOnce(const std::vector<ChartNote>& notes, Button button, double atMs) {
    Judge judge(notes);
    Outcome outcome;
    outcome.tap = judge.tap(button, FromMs(atMs), [&](const Judgement& miss) { outcome.misses.push_back(miss); });
    return outcome;
}

TEST(Judge, ATapIsJudgedByItsDistanceFromTheNearestOpenNote) {
    // Notes at 10000 and 10600; one note-button tap.
    struct Case {
        double at;
        Verdict verdict;
        int note;
        int misses;
    };
    // The rows stand on both sides of each limit. At 8999.9 the first note is 1000.1 ms away and
    // out of reach, and at 9000.1 it is 999.9 away and judged. At 9750.0 the distance is exactly
    // 250, still a failure, and at 9750.1 it is 249.9, a success. After the miss, 10350.1 is 249.9
    // ms before the second note.
    const Case cases[] = {
        {8999.9, Verdict::None, -1, 0},
        {9000.1, Verdict::Failure, 0, 0},
        {9750.0, Verdict::Failure, 0, 0},
        {9750.1, Verdict::Success, 0, 0},
        {10000, Verdict::Success, 0, 0},
        {10200.0, Verdict::Success, 0, 0},
        // More than 200 ms late the note has been missed: the tap is judged against the next one.
        {10200.1, Verdict::Failure, 1, 1},
        {10225, Verdict::Failure, 1, 1},
        {10249.9, Verdict::Failure, 1, 1},
        {10350.1, Verdict::Success, 1, 1},
        {10300.0, Verdict::Failure, 1, 1},
    };
    const std::vector<ChartNote> notes{{10000, false}, {10600, false}};
    for (const Case& c : cases) {
        const Outcome outcome = TapOnce(notes, Button::Note, c.at);
        EXPECT_EQ(outcome.tap.verdict, c.verdict) << c.at;
        EXPECT_EQ(outcome.tap.note, c.note) << c.at;
        EXPECT_EQ(static_cast<int>(outcome.misses.size()), c.misses) << c.at;
    }
}

TEST(Judge, TheNearestNoteIsSoughtAmongTheOpenNotesOfTheWholeChart) {
    struct Case {
        const char* name;
        std::vector<ChartNote> notes;
        Button button;
        double at;
        Verdict verdict;
        int note;
    };
    // Two steps decide each row: the current note, the first still open, must match the button,
    // and then the nearest open note of either kind is judged. In the third row the current note
    // is normal, so the note button passes, and the obstacle 20 ms away beats the normal note 80
    // ms away. In the row with a note at 0, the tap at 100 goes to the note at 900, 800 ms away,
    // which is a failure.
    const Case cases[] = {
        {"equally near: the first in the chart",
         {{5000, false}, {5200, false}},
         Button::Note,
         5100,
         Verdict::Success,
         0},
        {"same timing: the first in the chart",
         {{5000, false}, {5000, false}},
         Button::Note,
         5000,
         Verdict::Success,
         0},
        {"a nearer obstacle is judged by the note button",
         {{5000, false}, {5100, true}},
         Button::Note,
         5080,
         Verdict::Success,
         1},
        {"a current obstacle: the note button judges nothing",
         {{5000, true}, {5050, false}},
         Button::Note,
         5050,
         Verdict::None,
         -1},
        {"a current normal note: the obstacle button judges nothing",
         {{5000, false}},
         Button::Ojama,
         5000,
         Verdict::None,
         -1},
        {"a note due at 0 is no candidate", {{0, false}, {900, false}}, Button::Note, 100, Verdict::Failure, 1},
        {"out of chart order", {{7000, false}, {5000, false}}, Button::Note, 5010, Verdict::Success, 1},
    };
    for (const Case& c : cases) {
        const Outcome outcome = TapOnce(c.notes, c.button, c.at);
        EXPECT_EQ(outcome.tap.verdict, c.verdict) << c.name;
        EXPECT_EQ(outcome.tap.note, c.note) << c.name;
    }
}

TEST(Judge, AJudgedNoteIsNeverJudgedAgainAndTimeNeverRunsBack) {
    Judge judge({{5000, false}, {5300, false}});
    // FAIL() returns from the function it stands in, so it needs a lambda that returns void.
    auto none = [](const Judgement&) { FAIL() << "no miss expected"; };
    EXPECT_EQ(judge.tap(Button::Note, FromMs(5000), none).note, 0);
    // Note 0 is closed although it is only 10 ms away, so the tap falls on note 1, 290 ms away.
    EXPECT_EQ(judge.tap(Button::Note, FromMs(5010), none).note, 1);  // the nearest open note is the second
    EXPECT_EQ(judge.tap(Button::Note, FromMs(5020), none).verdict, Verdict::None);
    EXPECT_EQ(judge.current(), 2);

    Judge late({{5000, false}, {9000, false}});
    int misses = 0;
    // At 6000 the note at 5000 is far past its 200 ms, so it is missed here, and the later tap
    // must not report it again. The note at 9000 is 3000 ms away, out of reach.
    late.advanceTo(FromMs(6000), [&](const Judgement&) { ++misses; });
    // A tap stamped before the time reached is judged at that time, after the miss.
    const Judgement tap = late.tap(Button::Note, FromMs(5100), [&](const Judgement&) { ++misses; });
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(tap.at, FromMs(6000));
    EXPECT_EQ(tap.verdict, Verdict::None);
}

// Successes + failures never exceed the notes while taps come, and equal them at the end.
TEST(Judge, EveryNoteIsJudgedExactlyOnceInEveryReplay) {
    struct Case {
        int chart;
        double lateMs;
    };
    // A tap 201 to 249.9 ms late would be near enough for a success, but its note has already been
    // missed at 200 ms, so it can only go to another note. On the early side, -240 lies inside the
    // success range and -260 outside it.
    const Case cases[] = {{0, 0},    {0, 225}, {0, 201},    {0, 249.9},   {0, -240},
                          {0, -260}, {1, 225}, {2007, 225}, {2007, -230}, {1003, 210}};
    for (const Case& c : cases) {
        const auto chart = ShippedChart(c.chart);
        Judge judge(chart.notes);
        rules::Tally tally;
        auto count = [&](const Judgement& j) { tally.add(j); };
        for (const rules::Tap& tap : TapsOnNotes(chart.notes, c.lateMs)) {
            // The callback counts the misses found on the way and the outer call counts the tap's
            // own judgement, so both are needed for the sum. Taps that judge nothing go to the
            // tally too and must leave the sum unchanged.
            count(judge.tap(tap.button, tap.at, count));
            ASSERT_LE(tally.successes + tally.failures, judge.count()) << c.chart << " " << c.lateMs;
        }
        // Notes still open after the last tap are closed only here, which turns the upper bound
        // checked in the loop into an equality.
        judge.finish(count);
        EXPECT_EQ(tally.successes + tally.failures, judge.count()) << c.chart << " " << c.lateMs;
    }
    // Taps at random over the whole song, several per note.
    const auto chart = ShippedChart(2007);
    // The fixed seed makes each run use the same taps.
    std::mt19937 random(7);
    std::vector<rules::Tap> taps;
    // Tap i falls between 30 * i and 30 * i + 29 ms, so the times rise without sorting, up to just
    // under 90 seconds.
    for (int i = 0; i < 3000; ++i)
        taps.push_back({random() % 2 ? Button::Ojama : Button::Note, FromMs(30.0 * i + random() % 30)});
    const auto result = rules::JudgePerformance(chart.notes, rules::Level::Hard, taps, 0);
    EXPECT_EQ(result.tally.successes + result.tally.failures, static_cast<int>(chart.notes.size()));
}

// Taps made late (or early) by the input offset judge exactly as taps on time,
// the miss included.
TEST(Judge, TheInputOffsetShiftsTheWholeJudgement) {
    const double offsets[] = {-300, -150, -1, 150, 300};
    const double lateness[] = {0, -240, 180, 201, 225, 249.9, -260};  // each note tapped this late, past the offset
    for (int chartNumber : {0, 2007}) {
        const auto chart = ShippedChart(chartNumber);
        for (double late : lateness) {
            // The baseline has the same lateness with no offset, so the comparison holds whatever
            // the chart contains.
            const auto onTime =
                rules::JudgePerformance(chart.notes, rules::Level::Hard, TapsOnNotes(chart.notes, late), 0);
            for (double offset : offsets) {
                // The offset is added to the taps and handed to the judge, and the two must cancel
                // out. With a lateness of 225 and an offset of -300 the tap comes 75 ms before the
                // due time, yet its note must already count as missed, so the miss deadline has to
                // move along with the hit range.
                const auto shifted = rules::JudgePerformance(chart.notes, rules::Level::Hard,
                                                             TapsOnNotes(chart.notes, late, offset), FromMs(offset));
                EXPECT_EQ(shifted.tally.successes, onTime.tally.successes)
                    << chartNumber << " " << late << " " << offset;
                EXPECT_EQ(shifted.tally.failures, onTime.tally.failures) << chartNumber << " " << late << " " << offset;
                EXPECT_EQ(shifted.tally.avoidances, onTime.tally.avoidances)
                    << chartNumber << " " << late << " " << offset;
                EXPECT_EQ(shifted.tally.maxCombo, onTime.tally.maxCombo) << chartNumber << " " << late << " " << offset;
                EXPECT_EQ(shifted.finalScore, onTime.finalScore) << chartNumber << " " << late << " " << offset;
            }
        }
    }
}

}  // namespace

namespace {

// The judge as the plain rules state it: a full scan of the chart for every tap.
struct PlainJudge {
    std::vector<ChartNote> notes;
    // Sized from notes, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::vector<bool> closed = std::vector<bool>(notes.size());
    // Each note before this index is closed; later ones may be closed too, when a tap reached
    // ahead.
    std::size_t current = 0;

    // Closes overdue notes from the current one onwards and returns those that no tap had judged.
    // The comparison is strict, so a note exactly kMissDelay late stays open. The walk stops at
    // the first open note that is not overdue, so in an unordered chart an overdue note behind it
    // waits: with notes at 7000 and 5000, nothing is missed at 6000.
    std::vector<int> advance(double now) {
        std::vector<int> missed;
        while (current < notes.size() && (closed[current] || notes[current].timing < now - rules::kMissDelay)) {
            if (!closed[current]) missed.push_back(static_cast<int>(current));
            closed[current] = true;
            ++current;
        }
        return missed;
    }
    // Expects advance() to have run for the same time, so that current is an open note or the end.
    // Only the current note's kind is compared with the button; the note judged may be of the
    // other kind.
    std::pair<Verdict, int> tap(Button button, double at) {
        if (current >= notes.size() || notes[current].ojama != (button == Button::Ojama)) return {Verdict::None, -1};
        int nearest = -1;
        double distance = 1e30;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (closed[i] || notes[i].timing <= 0) continue;
            const double d = std::abs(notes[i].timing - at);
            // The strict comparison keeps the earlier index when two notes are equally near.
            if (d < distance) distance = d, nearest = static_cast<int>(i);
        }
        if (nearest < 0 || distance >= rules::kCheckRange) return {Verdict::None, -1};
        closed[nearest] = true;
        return {distance < rules::kBeatRange ? Verdict::Success : Verdict::Failure, nearest};
    }
};

TEST(Judge, AgreesWithAFullScanOnChartsInAndOutOfOrder) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<ChartNote> notes;
        double at = 0;
        const bool ordered = round % 2 == 0;
        for (int i = 0; i < 40; ++i) {
            at += (random() % 4) * 125.0;  // equal timings and equal distances come up often
            // The unordered charts draw timings from -250 to 4625, so they include notes at or
            // before 0, which no tap may judge.
            notes.push_back({static_cast<float>(ordered ? at : (random() % 40) * 125.0 - 250), random() % 3 == 0});
        }
        Judge judge(notes);
        PlainJudge plain{notes};
        // Steps run from 0 to 275 ms in multiples of 25. Some taps therefore share a time, and
        // many fall exactly on a range limit.
        for (double t = 0; t < at + 1500; t += 25.0 * (random() % 12)) {
            const Button button = random() % 3 == 0 ? Button::Ojama : Button::Note;
            std::vector<int> missed;
            const Judgement tap = judge.tap(button, FromMs(t), [&](const Judgement& m) { missed.push_back(m.note); });
            // This also moves the plain judge on to the tap's time, so it must come before
            // plain.tap().
            ASSERT_EQ(missed, plain.advance(t)) << round << " " << t;
            const auto [verdict, note] = plain.tap(button, t);
            ASSERT_EQ(tap.verdict, verdict) << round << " " << t;
            ASSERT_EQ(tap.note, note) << round << " " << t;
        }
    }
}

}  // namespace
