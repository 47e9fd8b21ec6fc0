// Chart documents, seeded from the game's charts.
#include "FuzzInput.h"
#include "game/play/ChartReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzReader([&] {
        const ChartDocument chart = ChartDocument::Read(FuzzText(data, size), "Charts/Chart_0");
        // What the loader relies on: notes, finite and in order.
        if (chart.notes.empty() || !(chart.bpm > 0)) __builtin_trap();
        for (std::size_t i = 1; i < chart.notes.size(); ++i)
            if (!(chart.notes[i].timing >= chart.notes[i - 1].timing)) __builtin_trap();
    });
}
