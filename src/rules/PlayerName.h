#pragma once
// The one rule for a player's name, kept by the game's name field, by the game
// when it reads a stored name, and by the server when a record comes in:
// valid UTF-8, no control characters (C0, DEL and C1, U+0080 to U+009F), at
// most 32 characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

inline constexpr std::size_t kPlayerNameMaxChars = 32;

// Why the rule refuses the name ("not valid UTF-8", "contains control
// characters", "too long (at most 32 characters)"); nothing when it takes it.
std::optional<std::string> PlayerNameProblem(std::string_view name);

// What a name field keeps of typed text: its characters without the control
// characters, up to the most the rule takes; invalid UTF-8 keeps nothing.
std::string FitPlayerName(std::string_view typed);

}  // namespace rules
