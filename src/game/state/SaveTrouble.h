#pragma once
// Tells the player about trouble with the save: a banner over every screen,
// in the player's language, for a few seconds.
#include <string_view>

#include "game/state/LanguageConst.h"

namespace SaveTrouble {

enum class Kind {
    CannotSave,  // a write failed: what was just done is not kept
    Restored,    // the save was damaged or emptied: the last good copy took its place
};

void Tell(Kind kind);
std::string_view Message(Kind kind, Language::LanguageConst::LanguageEnum language);

inline constexpr std::string_view ObjectName = "SaveTrouble";
inline constexpr float ShownSeconds = 6;

}  // namespace SaveTrouble
