/*
 * Turns replay text into a list of taps and back. Reading is strict, and the first bad line ends
 * it with an error, so a caller gets the whole list or none of it. Taps keep the order of their
 * lines; they are not sorted by time.
 */
#include "game/play/ReplayText.h"

#include <charconv>

#include "platform/res/LimitedJson.h"

namespace {

// No song is longer than a day.
constexpr double kLongestMs = 24.0 * 3600 * 1000;

}  // namespace

std::vector<ReplayTap> ReadReplay(std::string_view text, std::string_view source) {
    std::vector<ReplayTap> taps;
    int number = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack a newline. Without the npos case, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would never end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Counted before blank lines are skipped, so that an error names the line as an editor
        // shows it.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const auto refuse = [&](const std::string& problem) {
            throw bp::ContentError(std::string(source) + ": line " + std::to_string(number) + ": " + problem);
        };
        const std::size_t space = line.find(' ');
        // Splits at the first space only, so a line without a space, or with two in a row, is
        // refused.
        const std::string_view kind = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        if (kind != "note" && kind != "ojama") refuse("not a time, a space and \"note\" or \"ojama\"");
        const auto ms = bp::ParseFiniteDecimal(line.substr(0, space));
        if (!ms || *ms < -kLongestMs || *ms > kLongestMs) refuse("not a time of the song in milliseconds");
        taps.push_back({static_cast<float>(*ms), kind == "ojama"});
    }
    return taps;
}

std::string FormatReplay(const std::vector<ReplayTap>& taps) {
    std::string out;
    for (const ReplayTap& tap : taps) {
        char ms[32];
        auto [end, ec] = std::to_chars(ms, ms + sizeof ms, tap.songMs);
        // to_chars adds no terminating zero, so the text is appended by its end pointer.
        out.append(ms, end);
        out += tap.ojama ? " ojama\n" : " note\n";
    }
    return out;
}
