/*
 * Reduces a locale name from the environment to one of a few languages: the variable is chosen
 * first, then the name is cut at its separators and compared in lower case, with later subtags
 * looked at only for Chinese.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace bp {
namespace {

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The script, or failing that the region, among the subtags after "zh".
SystemLanguage chineseScript(std::string_view subtags) {
    SystemLanguage byRegion = SystemLanguage::Other;
    while (!subtags.empty()) {
        const auto end = subtags.find_first_of("_-");
        const std::string tag = lowered(subtags.substr(0, end));
        subtags = end == std::string_view::npos ? std::string_view() : subtags.substr(end + 1);
        // A script ends the search at once and so outranks a region: "Hans-HK" is Simplified,
        // although HK alone gives Traditional.
        if (tag == "hans") return SystemLanguage::SimplifiedChinese;
        if (tag == "hant") return SystemLanguage::TraditionalChinese;
        if (tag == "cn" || tag == "sg") byRegion = SystemLanguage::SimplifiedChinese;
        if (tag == "tw" || tag == "hk" || tag == "mo") byRegion = SystemLanguage::TraditionalChinese;
    }
    return byRegion;
}

}  // namespace

SystemLanguage languageFromLocale(std::string_view locale) {
    // Without either mark find_first_of gives npos, and substr keeps the whole name.
    locale = locale.substr(0, locale.find_first_of(".@"));  // drop the encoding and the modifier
    const auto split = locale.find_first_of("_-");
    const std::string language = lowered(locale.substr(0, split));
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "en") return SystemLanguage::English;
    if (language == "zh" && split != std::string_view::npos) return chineseScript(locale.substr(split + 1));
    return SystemLanguage::Other;
}

SystemLanguage systemLanguage() {
    for (const char* name : std::array{"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with a value decides even when it maps to Other: LC_ALL=C hides
        // LANG=ja_JP.
        if (value != nullptr && value[0] != '\0') return languageFromLocale(value);
    }
    return SystemLanguage::Other;
}

}  // namespace bp
