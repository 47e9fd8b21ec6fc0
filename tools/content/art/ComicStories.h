#pragma once
// The twelve monthly four-panel stories: setting, the girl's outfit and face, and her line in each language.
#include <array>
#include <string_view>

#include "art/Girl.h"

namespace content::art {

enum class Setting { Room, Park, Sakura, Shrine, Kitchen, Rain, Rainbow, Night, Beach, Fireworks, Autumn, Snow, Stage };
enum class Extra {
    None,
    Coins,
    Hearts,
    Notes,
    Omikuji,
    Chocolate,
    HinaDolls,
    Koinobori,
    Tanzaku,
    Watermelon,
    Dango,
    Pumpkin,
    SweetPotato,
    XmasTree,
    Wind
};

struct ComicPanel {
    Setting setting;
    int outfit;  // outfit number the girl wears
    Face face;
    bool girlOnLeft;
    Extra extra;
    Prop held = Prop::None;  // replaces the outfit's own prop when set
};

using ComicStory = std::array<ComicPanel, 4>;

const ComicStory& comicStory(int month);  // 0 = January

// Her speech in a panel (0 to 3) in Japanese, English, Simplified and Traditional Chinese.
using ComicLine = std::array<std::string_view, 4>;
const ComicLine& comicLine(int month, int panel);

}  // namespace content::art
