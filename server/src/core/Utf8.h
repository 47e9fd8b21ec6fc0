#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
#include <optional>
#include <string_view>
#include <vector>

namespace bpserver {

std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text);

// C0 controls, DEL and C1 controls.
bool isControlCharacter(char32_t c);

}  // namespace bpserver
