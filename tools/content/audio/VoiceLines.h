#pragma once
// What the girl says, in kana so that the speech synthesiser reads every word.
#include <string_view>
#include <vector>

namespace content {

struct VoiceLine {
    std::string_view path;  // resource path without extension
    std::string_view text;
};

// The random voices, one line per outfit, the success voices, and four
// lines for each month's comic.
std::vector<VoiceLine> voiceLines();

}  // namespace content
