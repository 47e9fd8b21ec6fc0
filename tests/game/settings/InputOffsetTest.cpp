// The input offset moves every tap back onto the song clock before it is
// judged: a performance tapped 30 ms late everywhere, replayed with that
// offset, judges exactly as the same performance tapped on time.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/play/DirectPlay.h"
#include "game/play/PlayWorld.h"
#include "game/settings/InputOffset.h"

namespace {

struct Outcome {
    int successes, failures, avoidances, maxCombo;
    float score;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << o.successes << " hits, " << o.failures << " misses, " << o.avoidances << " avoided, combo "
               << o.maxCombo << ", score " << o.score;
}

// Notes with the distance of each on-time tap from its note: within the hit
// window, and one just outside it.
const std::vector<std::pair<std::string, int>> kNotes = {{"note", 4000}, {"ojama", 5000}, {"note", 6000},
                                                         {"note", 7000}, {"ojama", 8000}, {"note", 9000}};
const float kTapErrors[] = {0, -240, 150, -260, -100, 60};

std::vector<DirectPlay::Tap> Taps(float lateMs) {
    std::vector<DirectPlay::Tap> taps;
    for (std::size_t i = 0; i < kNotes.size(); ++i)
        taps.push_back({static_cast<float>(kNotes[i].second) + kTapErrors[i] + lateMs, kNotes[i].first == "ojama"});
    return taps;
}

// Replays the taps through the player's input path with an offset stored, or none.
Outcome Replay(const std::vector<DirectPlay::Tap>& taps, std::optional<float> storedOffset) {
    PlayWorld world;
    world.writeChart(0, "easy", kNotes, 12);
    if (storedOffset) InputOffset::Store(*storedOffset);
    DirectPlay::Settings settings;
    settings.replay = taps;
    DirectPlay::Create(settings);
    world.runWhile([&] { return !(world.play = world.engine.findOfType<PlayManager>()); }, 600);
    EXPECT_NE(world.play, nullptr);
    if (!world.play) return {};
    world.runToSongMs(10500);
    const rules::Tally& tally = world.play->judging.tally;
    return {tally.successes, tally.failures, tally.avoidances, tally.maxCombo, world.play->score.shown};
}

TEST(InputOffset, LateTapsWithTheirOffsetJudgeAsTapsOnTime) {
    const Outcome onTime = Replay(Taps(0), std::nullopt);
    EXPECT_EQ(onTime.successes + onTime.failures, 6) << onTime;
    EXPECT_EQ(onTime.failures, 1) << onTime;

    EXPECT_EQ(Replay(Taps(30), 30.0f), onTime);
    EXPECT_NE(Replay(Taps(30), std::nullopt), onTime) << "without the offset the late taps judge otherwise";
}

TEST(InputOffset, AbsentReadsZeroAndTheRunsOverrideWins) {
    PlayWorld world;
    EXPECT_FALSE(world.store.hasKey(InputOffset::InputOffsetKey)) << "never written at first launch";
    EXPECT_EQ(InputOffset::Current(), 0.0f);
    InputOffset::Store(12.5f);
    EXPECT_EQ(InputOffset::Current(), 12.5f);
    InputOffset::OverrideForRun(-40.0f);
    EXPECT_EQ(InputOffset::Current(), -40.0f);
    InputOffset::OverrideForRun(std::nullopt);
    EXPECT_EQ(InputOffset::Current(), 12.5f);
}

}  // namespace
