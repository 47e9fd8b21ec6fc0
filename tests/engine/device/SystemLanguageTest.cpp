/*
 * Checks how the user's language is found from the locale settings. One test maps single locale
 * names to languages without touching the environment. The other sets the three locale variables
 * and checks which of them decides, so a failure there with the first test passing points to the
 * lookup order and not to the parsing.
 */
#include "platform/device/SystemLanguage.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using bp::SystemLanguage;

TEST(SystemLanguage, LocaleNamesMapToLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The language code must match as a whole, in either case, so "jav" and "english" are Other.
    // Encoding and modifier do not matter. Chinese needs a script or a region to be told apart,
    // and the script wins: zh-hans-hk is Simplified despite its region and zh-Hant-CN is
    // Traditional. A bare "zh" stays Other.
    const Case cases[] = {
        {"ja", SystemLanguage::Japanese},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ja_JP.eucJP@cjknarrow", SystemLanguage::Japanese},
        {"JA-jp", SystemLanguage::Japanese},
        {"en", SystemLanguage::English},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB@euro", SystemLanguage::English},
        {"zh_CN", SystemLanguage::SimplifiedChinese},
        {"zh_CN.UTF-8", SystemLanguage::SimplifiedChinese},
        {"zh_SG.GB2312", SystemLanguage::SimplifiedChinese},
        {"zh_Hans", SystemLanguage::SimplifiedChinese},
        {"zh-Hans-CN", SystemLanguage::SimplifiedChinese},
        {"zh-hans-hk", SystemLanguage::SimplifiedChinese},
        {"zh_TW", SystemLanguage::TraditionalChinese},
        {"zh_TW.Big5", SystemLanguage::TraditionalChinese},
        {"zh_HK.UTF-8", SystemLanguage::TraditionalChinese},
        {"zh_MO", SystemLanguage::TraditionalChinese},
        {"zh-Hant", SystemLanguage::TraditionalChinese},
        {"zh-Hant-CN", SystemLanguage::TraditionalChinese},
        {"zh", SystemLanguage::Other},
        {"zh.UTF-8", SystemLanguage::Other},
        {"zh_XX", SystemLanguage::Other},
        {"ko_KR.UTF-8", SystemLanguage::Other},
        {"jav", SystemLanguage::Other},
        {"english", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Other},
        {"POSIX", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bp::languageFromLocale(c.locale), c.language) << '"' << c.locale << '"';
    }
}

TEST(SystemLanguage, TheFirstSetVariableWins) {
    struct Case {
        std::optional<std::string> all;
        std::optional<std::string> messages;
        std::optional<std::string> lang;
        SystemLanguage language;
    };
    // The order is LC_ALL, LC_MESSAGES, LANG. An empty value counts as unset, so the third row
    // falls through to LANG. "C" is a set value and ends the search, which gives Other even though
    // LANG names Japanese.
    const Case cases[] = {
        {"ja_JP.UTF-8", "en_US.UTF-8", "zh_TW.UTF-8", SystemLanguage::Japanese},
        {std::nullopt, "en_US.UTF-8", "ja_JP.UTF-8", SystemLanguage::English},
        {"", "", "zh_CN.UTF-8", SystemLanguage::SimplifiedChinese},
        {std::nullopt, std::nullopt, "zh_HK.UTF-8", SystemLanguage::TraditionalChinese},
        {"C", std::nullopt, "ja_JP.UTF-8", SystemLanguage::Other},
        {std::nullopt, std::nullopt, std::nullopt, SystemLanguage::Other},
    };
    for (const auto& c : cases) {
        // Shows an unset variable as "-" to tell it from an empty one.
        SCOPED_TRACE(c.all.value_or("-") + " " + c.messages.value_or("-") + " " + c.lang.value_or("-"));
        // All three variables are handled in each row, nullopt included, because one left over
        // from the machine's own environment could decide the result.
        const ScopedEnv all("LC_ALL", c.all);
        const ScopedEnv messages("LC_MESSAGES", c.messages);
        const ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(bp::systemLanguage(), c.language);
    }
}

}  // namespace
