/*
 * Gives code one spelling for each effect clip, so a renamed clip needs a change in one place.
 */
#pragma once
// Names of the effect clips in the resource folder "SE".
#include <string_view>

namespace Sound {

struct SoundFileConst {
    static constexpr std::string_view PushButton = "pushButton";
    static constexpr std::string_view DownPopup = "downPopup";
    static constexpr std::string_view Title = "title";
    static constexpr std::string_view Dream = "dream";
    static constexpr std::string_view Best = "best";
    static constexpr std::string_view Money = "money";
    static constexpr std::string_view Decision = "decision";
    static constexpr std::string_view Success3 = "success3";
    static constexpr std::string_view Success4 = "success4";
    static constexpr std::string_view OjamaMiss = "ojamaMiss";
    static constexpr std::string_view Miss = "miss";
    static constexpr std::string_view Result = "result";
    static constexpr std::string_view Bonus = "bonus";
    // The string is what must match the clip, not the member's name: here and in LeftButtonTap the
    // two differ, so neither can be derived from the other.
    static constexpr std::string_view Coin = "coin_02";
    static constexpr std::string_view LeftButtonTap = "tap_l_1";
};

}  // namespace Sound
