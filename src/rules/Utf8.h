#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text);
// Code points as decodeUtf8 takes them back.
std::string encodeUtf8(std::u32string_view characters);

// C0 controls, DEL and C1 controls.
bool isControlCharacter(char32_t c);

}  // namespace rules
