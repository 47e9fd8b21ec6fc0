// Load time of a chart of 5,000 notes: the play scene built with the game's
// pictures and the start sequence making every note and timing marker.
#include <benchmark/benchmark.h>

#include <fstream>

#include "BenchGame.h"
#include "support/TempFolder.h"

namespace {

constexpr int kNotes = 5000;

// The game's assets seen through links, with one more chart and its music;
// the notes come 20 ms apart, so that the music lasts to the last of them.
void MakeAssets(const std::filesystem::path& root) {
    const std::filesystem::path game = BEATPURSE_ASSETS_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(game))
        if (entry.is_directory() && entry.path().filename() != "Charts" && entry.path().filename() != "BGM")
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::create_directories(root / "Charts");
    std::filesystem::create_directories(root / "BGM");
    std::filesystem::copy_file(game / "BGM/Beside.ogg", root / "BGM/Bench.ogg");
    std::ofstream chart(root / "Charts/Chart_2003.json");
    chart << R"({"title":"Bench","bpm":"150","level":"hard","cover":"Cover_Beside","notes":[)";
    for (int i = 0; i < kNotes; ++i)
        chart << (i ? "," : "") << R"({"type":")" << (i % 4 == 3 ? "ojama" : "note") << R"(","timing":")"
              << 3000 + i * 20 << R"("})";
    chart << "]}";
}

void LoadChartOf5000Notes(benchmark::State& state) {
    TempFolder assets;
    MakeAssets(assets.path());
    BenchGame game(assets.path());
    std::size_t built = 0;
    for (auto _ : state) {
        PlayManager* play = game.startPlay(3, MusicNum::MusicNumber::hard);
        built = play ? play->chart.notes.size() : 0;
        if (built != kNotes) state.SkipWithError("the chart did not load");
    }
    state.counters["notes"] = static_cast<double>(built);
}
BENCHMARK(LoadChartOf5000Notes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
