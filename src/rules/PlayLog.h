#pragma once
// A performance as the play record carries it, in the form field
// "performance": the chart played, the input offset, every tap that judged a
// note (its button and song time) and the bonus stage's pieces by kind.
// Text of the form 1.<chart>.<offset>.<coins>.<bills>.<bundles>.<taps>, the
// numbers in decimal (the offset in tenths of a millisecond), the taps in
// base64url: per tap one varint of (zigzag of the time since the previous
// tap, in tenths of a millisecond) x 2 + the button (1 for the obstacle button).
// A hard chart of 519 notes takes about 1.4 KB.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/Bonus.h"
#include "rules/Judge.h"

namespace rules {

inline constexpr std::size_t kMostLoggedTaps = 4096;

struct PlayLog {
    int chart = 0;  // the chart number: difficulty value + song index
    SongTime inputOffset = 0;
    std::vector<Tap> taps;
    BonusPieces pieces;
    bool operator==(const PlayLog&) const = default;
};

std::string EncodePlayLog(const PlayLog& log);
// The log, or what is wrong with the text.
std::variant<PlayLog, std::string> DecodePlayLog(std::string_view text);

}  // namespace rules
