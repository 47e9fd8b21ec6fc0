// CPU time of a whole hard performance on the headless backend: the scene
// and chart load, the lead-in, every note tapped by the autoplayer through
// the play keys, and the end of the song up to the result.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "game/play/DirectPlay.h"

namespace {

void WholeHardPerformance(benchmark::State& state) {
    long frames = 0, notes = 0, successes = 0;
    for (auto _ : state) {
        BenchGame game(BEATPURSE_ASSETS_DIR);
        DirectPlay::Settings settings;
        settings.songIndex = 3;
        settings.difficulty = MusicNum::MusicNumber::hard;
        settings.autoplay = true;
        settings.exitAfterResult = true;
        DirectPlay::Create(std::move(settings));
        long runFrames = 0;
        PlayManager* play = nullptr;
        while (!game.engine.quitRequested() && runFrames < 60 * 600) {
            game.engine.frame(BenchGame::kFrame);
            ++runFrames;
            if (!play) play = game.engine.findOfType<PlayManager>();
        }
        frames = runFrames;
        if (play) {
            notes = static_cast<long>(play->Notes.size());
            successes = play->successNum;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["notes"] = static_cast<double>(notes);
    state.counters["successes"] = static_cast<double>(successes);
}
BENCHMARK(WholeHardPerformance)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace
