#pragma once
// Replay text: one tap a line, song-clock milliseconds, a space, "note" or
// "ojama". Times are finite, so no tap can keep the ones after it from being
// played.
#include <string>
#include <string_view>
#include <vector>

struct ReplayTap {
    float songMs = 0;
    bool ojama = false;
    bool operator==(const ReplayTap&) const = default;
};

// Throws bp::ContentError naming `source` and the line.
std::vector<ReplayTap> ReadReplay(std::string_view text, std::string_view source);
std::string FormatReplay(const std::vector<ReplayTap>& taps);
