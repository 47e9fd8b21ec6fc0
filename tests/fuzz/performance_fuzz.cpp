// The play record's performance field as the server reads it, seeded from
// fields as the game sends them; what decodes encodes back to itself, and its taps judge
// every note of a chart exactly once.
#include <variant>

#include "FuzzInput.h"
#include "rules/ChartLimits.h"
#include "rules/Performance.h"
#include "rules/PlayLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = rules::DecodePlayLog(FuzzText(data, size));
    const auto* log = std::get_if<rules::PlayLog>(&decoded);
    if (!log) return 0;
    if (std::get<rules::PlayLog>(rules::DecodePlayLog(rules::EncodePlayLog(*log))) != *log) __builtin_trap();
    static const std::vector<rules::ChartNote> notes = [] {
        std::vector<rules::ChartNote> chart;
        for (int i = 0; i < 40; ++i) chart.push_back({2000.0f + 250.0f * (i / 2), i % 3 == 0});
        return chart;
    }();
    if (rules::CheckTaps(notes, log->taps, log->inputOffset)) return 0;
    const auto result = rules::JudgePerformance(notes, rules::Level::Hard, log->taps, log->inputOffset);
    if (result.tally.successes + result.tally.failures != static_cast<int>(notes.size())) __builtin_trap();
    return 0;
}
