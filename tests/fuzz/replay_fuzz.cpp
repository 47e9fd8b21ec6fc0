// Replay text, seeded from a recorded performance.
#include <cmath>

#include "FuzzInput.h"
#include "game/play/ReplayText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzReader([&] {
        const auto taps = ReadReplay(FuzzText(data, size), "taps.txt");
        // Every tap is played in order, so none may hide behind another.
        for (std::size_t i = 0; i < taps.size(); ++i)
            if (!std::isfinite(taps[i].songMs) || (i > 0 && taps[i].songMs < taps[i - 1].songMs)) __builtin_trap();
        if (ReadReplay(FormatReplay(taps), "again") != taps) __builtin_trap();
    });
}
