// Replay text, seeded from a recorded performance.
#include <cmath>

#include "FuzzInput.h"
#include "game/play/ReplayText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzReader([&] {
        const auto taps = ReadReplay(FuzzText(data, size), "taps.txt");
        // A tap that is not finite would keep every later one from being played.
        for (const ReplayTap& tap : taps)
            if (!std::isfinite(tap.songMs)) __builtin_trap();
        if (ReadReplay(FormatReplay(taps), "again") != taps) __builtin_trap();
    });
}
