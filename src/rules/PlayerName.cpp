/*
 * Applies the name rule in two ways, refusing a whole name with a reason or trimming typed text
 * until it fits. Both count decoded characters, not bytes, so 32 characters of three bytes each
 * are accepted.
 */
#include "rules/PlayerName.h"

#include "rules/Utf8.h"

namespace rules {

std::optional<std::string> PlayerNameProblem(std::string_view name) {
    const auto characters = decodeUtf8(name);
    if (!characters) return "not valid UTF-8";
    for (char32_t c : *characters)
        if (isControlCharacter(c)) return "contains control characters";
    if (characters->size() > kPlayerNameMaxChars)
        return "too long (at most " + std::to_string(kPlayerNameMaxChars) + " characters)";
    return std::nullopt;
}

std::string FitPlayerName(std::string_view typed) {
    const auto characters = decodeUtf8(typed);
    if (!characters) return {};
    std::u32string kept;
    // Control characters are dropped before counting and take no room from the rest.
    for (char32_t c : *characters)
        if (!isControlCharacter(c) && kept.size() < kPlayerNameMaxChars) kept.push_back(c);
    return encodeUtf8(kept);
}

}  // namespace rules
