#pragma once

#include <string_view>

namespace bp {

enum class SystemLanguage { Japanese, English, SimplifiedChinese, TraditionalChinese, Other };

// The interface language from the environment: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty.
SystemLanguage systemLanguage();

// Maps a locale name such as "ja_JP.UTF-8", "zh_TW" or "zh-Hans-CN". Chinese
// needs a script (Hans, Hant) or a region (CN, SG; TW, HK, MO) to be placed;
// anything else, plain "zh" included, is Other.
SystemLanguage languageFromLocale(std::string_view locale);

}  // namespace bp
