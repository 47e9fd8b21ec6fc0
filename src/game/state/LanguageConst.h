#pragma once
// Interface languages and the folders of their caption images.
#include <cstdint>
#include <string_view>

namespace Language {

struct LanguageConst {
    enum LanguageEnum : std::int32_t { JAPAN = 0, ENGLISH = 1, SIMPLE_CHINESE = 2, TRADITIONAL_CHINESE = 3 };

    static constexpr std::string_view JAPAN_PATH = "TextImage/Japan/";
    static constexpr std::string_view ENGLISH_PATH = "TextImage/English/";
    static constexpr std::string_view SIMPLE_CHINESE_PATH = "TextImage/SimpleChinese/";
    static constexpr std::string_view TRADITIONAL_CHINESE_PATH = "TextImage/TraditionalChinese/";

    static LanguageEnum ConvertToEnum(int num) { return static_cast<LanguageEnum>(num); }
    // The empty string for a value that is no language.
    static std::string_view GetLanguagePath(LanguageEnum language);
};

}  // namespace Language
