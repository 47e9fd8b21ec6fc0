#pragma once
// How late the player's taps land against what they hear, in milliseconds:
// measured by the tap-timing calibration and stored under "InputOffset"
// (absent until the player calibrates), or given for one run on the command
// line. A tap's song time has it taken off before it is judged.
#include <optional>
#include <string_view>

class InputOffset {
public:
    static constexpr std::string_view InputOffsetKey = "InputOffset";

    // The run's override when there is one, else the stored offset; 0 when absent.
    static float Current();
    static void Store(float ms);
    static void OverrideForRun(std::optional<float> ms);

private:
    static inline std::optional<float> override_;
};
