// What the server spends judging one record again: decoding its performance
// field, checking the taps against the chart and judging them, for the
// longest hard chart (Chart_2007, 519 notes) played on time and played
// sloppily (taps up to 300 ms off, a tenth of the notes left to be missed).
// Target: at most 50 us a record.
// Run: build/bench/rules/bench-rules-judge_bench
#include <benchmark/benchmark.h>

#include <random>

#include "rules/ChartLimits.h"
#include "rules/Performance.h"
#include "rules/PlayLog.h"
#include "rules/RulesCharts.h"

namespace {

std::string RecordField(const rules::ChartFile& chart, bool sloppy) {
    std::mt19937 random(3);
    rules::PlayLog log{2007, 0, {}, {}};
    for (const auto& note : chart.notes) {
        if (sloppy && random() % 10 == 0) continue;
        const double off = sloppy ? static_cast<double>(random() % 600) - 300 : 0;
        log.taps.push_back({note.ojama ? rules::Button::Ojama : rules::Button::Note, rules::FromMs(note.timing + off)});
    }
    std::sort(log.taps.begin(), log.taps.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return rules::EncodePlayLog(log);
}

void JudgeRecord(benchmark::State& state) {
    const rules::ChartFile chart = ShippedChart(2007);
    const std::string field = RecordField(chart, state.range(0) != 0);
    for (auto _ : state) {
        auto log = std::get<rules::PlayLog>(rules::DecodePlayLog(field));
        benchmark::DoNotOptimize(rules::CheckTaps(chart.notes, log.taps, log.inputOffset));
        benchmark::DoNotOptimize(rules::JudgePerformance(chart.notes, rules::Level::Hard, log.taps, log.inputOffset));
    }
    state.counters["field_bytes"] = static_cast<double>(field.size());
    state.counters["taps"] = static_cast<double>(std::get<rules::PlayLog>(rules::DecodePlayLog(field)).taps.size());
}
BENCHMARK(JudgeRecord)->Arg(0)->Arg(1)->ArgName("sloppy")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
