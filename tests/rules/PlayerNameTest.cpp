// UTF-8 at the byte level, and the one rule for a player's name that the
// game's name field, the game's reading of a stored name and the server keep.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/PlayerName.h"
#include "rules/Utf8.h"

namespace rules {
namespace {

TEST(Utf8, AcceptsOnlyWellFormedText) {
    // The second value is the number of code points, not bytes, so the four bytes of U+1F3B5 count
    // as 1. Empty text is valid with length 0, which differs from nullopt, the mark for malformed
    // text.
    const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases = {
        {"", 0},
        {"abc", 3},
        {"こけし", 3},
        {"\xF0\x9F\x8E\xB5", 1},             // U+1F3B5
        {"\xF4\x8F\xBF\xBF", 1},             // U+10FFFF
        {"\xEF\xBF\xBD", 1},                 // U+FFFD
        {"\x80", std::nullopt},              // lone continuation byte
        {"\xC0\xAF", std::nullopt},          // overlong '/'
        {"\xE0\x80\xAF", std::nullopt},      // overlong '/'
        {"\xED\xA0\x80", std::nullopt},      // surrogate D800
        {"\xF4\x90\x80\x80", std::nullopt},  // above U+10FFFF
        {"\xE3\x81", std::nullopt},          // cut short
        {"\xE3\x41\x93", std::nullopt},      // ASCII where a continuation belongs
        {"\xFF", std::nullopt},
    };
    for (const auto& [text, length] : cases) {
        const auto decoded = decodeUtf8(text);
        // An assertion, because the next check reads both optionals.
        ASSERT_EQ(decoded.has_value(), length.has_value()) << testing::PrintToString(text);
        if (decoded) {
            EXPECT_EQ(decoded->size(), *length);
        }
    }
}

TEST(Utf8, ControlCharactersAreC0DelAndC1) {
    for (char32_t c : {U'\0', U'\t', U'\n', U'\x1F', U'\x7F', U'\x80', U'\x85', U'\x9F'}) {
        EXPECT_TRUE(isControlCharacter(c)) << static_cast<unsigned>(c);
    }
    // The space, the tilde and U+00A0 are direct neighbours of the control ranges, so a limit that
    // is off by one fails here.
    for (char32_t c : {U' ', U'~', U'\xA0', U'こ', U'\U0001F3B5'}) EXPECT_FALSE(isControlCharacter(c));
}

TEST(Utf8, EncodingGivesBackWhatDecodingRead) {
    // The samples cover sequences of one to four bytes, with U+07FF and U+10FFFF as the last code
    // points of the two-byte and four-byte forms.
    for (const std::string text : {"", "abc", "こけし", "\u00A0\u07FF\uFFFD", "\U0001F3B5\U0010FFFF"}) {
        const auto decoded = decodeUtf8(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(encodeUtf8(std::u32string(decoded->begin(), decoded->end())), text);
    }
}

TEST(PlayerName, TheRuleTakesValidShortNamesWithoutControlCharacters) {
    // This is 32 characters but 36 bytes, since each kana takes three, so a limit counted in bytes
    // would refuse it.
    const std::string thirtyTwo = std::string(30, 'a') + "こけ";
    struct Case {
        std::string name;
        std::optional<std::string> problem;
    };
    // The literal with U+0085 is split before the b because a hex escape takes in every hex digit
    // that follows, and b is one.
    const Case cases[] = {
        {"こけし", std::nullopt},
        {"", std::nullopt},
        {thirtyTwo, std::nullopt},
        {thirtyTwo + "x", "too long (at most 32 characters)"},
        {std::string(33, 'a'), "too long (at most 32 characters)"},
        {"a\tb", "contains control characters"},
        {"a\x7F", "contains control characters"},
        {"a\xC2\x85"
         "b",
         "contains control characters"},              // C1: U+0085, next line
        {"\xC2\x9F", "contains control characters"},  // U+009F, the last C1
        {"\xC2\xA0", std::nullopt},                   // no-break space is no control
        {"\xC2", "not valid UTF-8"},
        {"\xC0\xAF", "not valid UTF-8"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerNameProblem(c.name), c.problem) << testing::PrintToString(c.name);
}

TEST(PlayerName, AFieldKeepsWhatTheRuleTakes) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // Control characters are dropped one by one and long text is cut to 32 characters, but
    // malformed UTF-8 leaves nothing, not even its readable part.
    const Case cases[] = {
        {"こけし", "こけし"},
        {"a\xC2\x85"
         "b\xC2\x9F"
         "c\x01",
         "abc"},
        {std::string(40, 'x'), std::string(32, 'x')},
        {"\xFFname", ""},
    };
    for (const auto& c : cases) {
        const std::string kept = FitPlayerName(c.typed);
        EXPECT_EQ(kept, c.kept) << testing::PrintToString(c.typed);
        // Whatever the field keeps must itself pass the rule, so the two cannot drift apart.
        EXPECT_EQ(PlayerNameProblem(kept), std::nullopt);
    }
}

}  // namespace
}  // namespace rules
