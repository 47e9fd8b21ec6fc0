#pragma once
// Every fixed caption of the game in the four interface languages.
#include <array>
#include <string_view>
#include <vector>

namespace content::art {

enum class CaptionKind { Label, Title, Subtitle, Message, Body, Plate, Tip };

struct Caption {
    std::string_view name;  // file name, the same in every language folder
    CaptionKind kind;
    std::array<std::string_view, 4> text;  // Japanese, English, Simplified and Traditional Chinese
};

const std::vector<Caption>& captions();

}  // namespace content::art
