// Form bodies and UTF-8, at the byte level.
#include <gtest/gtest.h>

#include "core/FormBody.h"
#include "core/Utf8.h"

namespace bpserver {
namespace {

TEST(FormBody, DecodesPairsStrictly) {
    struct Case {
        std::string body;
        bool readable;
        std::string name;
        std::string value;
    };
    // Splitting comes before decoding, so an encoded & or = stays inside its value. Names are
    // decoded like values, empty pieces between separators are skipped, and a name without = has
    // an empty value. One broken escape, in a name or a value, makes the whole body unreadable.
    const std::vector<Case> cases = {
        {"a=1&b=2", true, "b", "2"},
        {"a=x+y%20z", true, "a", "x y z"},
        {"a=%E3%81%93", true, "a", "\xE3\x81\x93"},
        {"a=%2B%26%3D", true, "a", "+&="},
        {"&&a=1&", true, "a", "1"},
        {"a", true, "a", ""},
        {"a=", true, "a", ""},
        {"%61=1", true, "a", "1"},
        {"a=%", false, "", ""},
        {"a=%4", false, "", ""},
        {"a=%zz", false, "", ""},
        {"a%=1", false, "", ""},
    };
    for (const Case& c : cases) {
        const auto form = FormBody::parse(c.body);
        ASSERT_EQ(form.has_value(), c.readable) << c.body;
        // An unreadable body has no fields to look up.
        if (!form) continue;
        std::string value;
        EXPECT_EQ(form->get(c.name, value), FormBody::Lookup::Found) << c.body;
        EXPECT_EQ(value, c.value) << c.body;
    }
}

// A doubled field is reported as such instead of one value being picked, and names are
// case-sensitive.
TEST(FormBody, TellsMissingFromRepeated) {
    const auto form = FormBody::parse("a=1&b=2&a=3");
    ASSERT_TRUE(form);
    std::string value;
    EXPECT_EQ(form->get("a", value), FormBody::Lookup::Repeated);
    EXPECT_EQ(form->get("c", value), FormBody::Lookup::Missing);
    EXPECT_EQ(form->get("A", value), FormBody::Lookup::Missing);
}

TEST(Utf8, AcceptsOnlyWellFormedText) {
    // The number is the count of code points, not bytes: こけし is 9 bytes but 3 characters. nullopt
    // marks text that must be refused.
    const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases = {
        {"", 0},
        {"abc", 3},
        {"こけし", 3},
        {"\xF0\x9F\x8E\xB5", 1},       // U+1F3B5
        {"\xF4\x8F\xBF\xBF", 1},       // U+10FFFF
        {"\xEF\xBF\xBD", 1},           // U+FFFD
        {"\x80", std::nullopt},        // lone continuation byte
        {"\xC0\xAF", std::nullopt},    // overlong '/'
        {"\xE0\x80\xAF", std::nullopt},  // overlong '/'
        {"\xED\xA0\x80", std::nullopt},  // surrogate D800
        {"\xF4\x90\x80\x80", std::nullopt},  // above U+10FFFF
        {"\xE3\x81", std::nullopt},    // cut short
        {"\xE3\x41\x93", std::nullopt},  // ASCII where a continuation belongs
        {"\xFF", std::nullopt},
    };
    for (const auto& [text, length] : cases) {
        const auto decoded = decodeUtf8(text);
        // Stops the test on a mismatch, so that `length` surely holds a value where it is
        // dereferenced below. The text is printed through PrintToString because it may not be
        // valid UTF-8.
        ASSERT_EQ(decoded.has_value(), length.has_value()) << testing::PrintToString(text);
        if (decoded) {
            EXPECT_EQ(decoded->size(), *length);
        }
    }
}

TEST(Utf8, ControlCharactersAreC0DelAndC1) {
    // Includes both ends of each range: 0 to 1F, 7F alone, and 80 to 9F.
    for (char32_t c : {U'\0', U'\t', U'\n', U'\x1F', U'\x7F', U'\x80', U'\x85', U'\x9F'}) {
        EXPECT_TRUE(isControlCharacter(c)) << static_cast<unsigned>(c);
    }
    // Space, ~ and A0 are the direct neighbours of those ranges, so a limit that is off by one
    // shows here.
    for (char32_t c : {U' ', U'~', U'\xA0', U'こ', U'\U0001F3B5'}) EXPECT_FALSE(isControlCharacter(c));
}

}  // namespace
}  // namespace bpserver
