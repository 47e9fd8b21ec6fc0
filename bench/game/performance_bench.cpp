// CPU time of the longest song played on hard on the headless backend, from
// the scene and chart load to the bonus stage's result panel: the lead-in,
// every note tapped by the autoplayer through the play keys, the end of the
// song, and the bonus stage swept by its autoplayer.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "game/bonus/BonusSweep.h"
#include "game/play/DirectPlay.h"
#include "game/state/ResourcePaths.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/device/Random.h"
#include "rules/ChartFile.h"

namespace {

using MusicNum::MusicNumber;

struct Song {
    int index = -1;
    double seconds = 0;
};

// The song whose music lasts the longest, from the hard charts' titles.
Song LongestSong() {
    Song longest;
    for (int index = 0; index < 10; ++index) {
        const int chart =
            MusicNumber::ConvertToChartName(MusicNumber::hard, MusicNumber::IndexConvetToMusicFlag(index));
        const auto text = bp::Resources::loadText(std::string(Common::SystemConst::CHART_PATH) + std::to_string(chart));
        if (!text) continue;
        const auto clip = bp::Resources::load<bp::AudioClip>(std::string(Common::SystemConst::BGM_PATH) +
                                                             rules::ReadChartFile(*text).title);
        if (clip && clip->length() > longest.seconds) longest = {index, clip->length()};
    }
    return longest;
}

// Ten minutes of game time past the song: a run that takes longer has hung.
constexpr long kHangFrames = 60 * 600;

void LongestHardPerformanceToTheBonusResult(benchmark::State& state) {
    long frames = 0, notes = 0, successes = 0, bonusPoints = 0;
    Song song;
    for (auto _ : state) {
        bp::Random::seed(17);  // the same bonus stage every run
        BenchGame game(BEATPURSE_ASSETS_DIR);
        song = LongestSong();
        if (song.index < 0) return state.SkipWithError("no hard chart with its music");
        DirectPlay::Settings settings;
        settings.songIndex = song.index;
        settings.difficulty = MusicNumber::hard;
        settings.autoplay = true;
        settings.exitAfterResult = true;
        auto& direct = DirectPlay::Create(std::move(settings));
        BonusSweep::Create();
        const long limit = static_cast<long>(song.seconds * 60) + kHangFrames;
        long runFrames = 0;
        bp::Ref<PlayManager> play;  // empty again once the bonus stage has replaced the play scene
        while (!game.engine.quitRequested() && runFrames < limit) {
            game.engine.frame(BenchGame::kFrame);
            ++runFrames;
            if (!play) play = game.engine.findOfType<PlayManager>();
            if (play) {
                notes = static_cast<long>(play->chart.notes.size());
                successes = play->judging.tally.successes;
            }
        }
        if (!direct.ResultShown() || game.engine.exitStatus() != 0)
            return state.SkipWithError("the result panel never showed");
        frames = runFrames;
        bonusPoints = game.store.getInt("bonusstageresult");
    }
    state.counters["song"] = song.index;
    state.counters["song_s"] = song.seconds;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["notes"] = static_cast<double>(notes);
    state.counters["successes"] = static_cast<double>(successes);
    state.counters["bonus_points"] = static_cast<double>(bonusPoints);
}
BENCHMARK(LongestHardPerformanceToTheBonusResult)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);

}  // namespace
