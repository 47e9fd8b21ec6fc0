// Form bodies, at the byte level.
#include <gtest/gtest.h>

#include "core/FormBody.h"

namespace bpserver {
namespace {

// The readable bodies show that "+" and "%20" both give a space, that empty pairs between "&" are
// skipped, that "a" means the same as "a=", and that names are decoded like values ("%61" is "a").
// A cut-off or non-hex escape makes the whole body unreadable, in a name as in a value.
TEST(FormBody, DecodesPairsStrictly) {
    struct Case {
        std::string body;
        bool readable;
        std::string name;
        std::string value;
    };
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
        // Unreadable bodies have no pairs to look up; their name and value columns are unused.
        if (!form) continue;
        std::string value;
        EXPECT_EQ(form->get(c.name, value), FormBody::Lookup::Found) << c.body;
        EXPECT_EQ(value, c.value) << c.body;
    }
}

TEST(FormBody, TellsMissingFromRepeated) {
    const auto form = FormBody::parse("a=1&b=2&a=3");
    ASSERT_TRUE(form);
    std::string value;
    // A doubled field is reported as such instead of yielding its first or last value.
    EXPECT_EQ(form->get("a", value), FormBody::Lookup::Repeated);
    EXPECT_EQ(form->get("c", value), FormBody::Lookup::Missing);
    // Names are case-sensitive.
    EXPECT_EQ(form->get("A", value), FormBody::Lookup::Missing);
}

}  // namespace
}  // namespace bpserver
