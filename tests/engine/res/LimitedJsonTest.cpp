/*
 * Checks how JSON from outside is read in two steps: ParseLimitedJson turns text into a document
 * under limits on depth and size, then JsonField walks that document and converts values within
 * the range its caller gives. Both report a failure as a ContentError whose message begins with
 * the name of the source. JsonField adds the path it has taken, so a message reads like
 * "Charts/Chart_0: notes[0]: ...". Refusal turns such an error into a string for comparing, with
 * an empty string for a call that went through.
 */
#include "platform/res/LimitedJson.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using bp::ContentError;
using bp::JsonField;
using bp::ParseLimitedJson;

// Nested(2) is [[]]: complete JSON whose only possible fault is its depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The message of the ContentError a call throws; empty when it throws none.
template <class Call>
std::string Refusal(Call call) {
    // Only ContentError is caught. Another exception, such as one from the JSON library itself,
    // would leave here and fail the test.
    try {
        call();
    } catch (const ContentError& e) {
        return e.what();
    }
    return {};
}

TEST(LimitedJson, DepthIsRefusedWhileParsingSoNothingRecursesThroughIt) {
    EXPECT_NO_THROW(ParseLimitedJson(Nested(64), "reply"));
    EXPECT_EQ(Refusal([] { ParseLimitedJson(Nested(65), "reply"); }), "reply: nested deeper than 64 levels");
    // 140 KB of brackets, as a broken proxy might send: refused, not a crash.
    EXPECT_EQ(Refusal([] { ParseLimitedJson(Nested(70000), "reply"); }), "reply: nested deeper than 64 levels");
    // The object around the arrays counts as a level too: 1 + 64 is 65, one more than allowed.
    EXPECT_NE(Refusal([] { ParseLimitedJson(R"({"a":)" + Nested(64) + "}", "reply"); }), "");
}

TEST(LimitedJson, SizeCapAndSyntaxErrorsNameTheSource) {
    // 2000 letters and two quotes make 2002 bytes, the number in the message. A limit of exactly
    // 2002 lets the text through, so the limit itself is still allowed.
    const std::string big = "\"" + std::string(2000, 'x') + "\"";
    EXPECT_EQ(Refusal([&] { ParseLimitedJson(big, "reply", {.maxBytes = 1000}); }),
              "reply: larger than 1000 bytes (2002)");
    EXPECT_NO_THROW(ParseLimitedJson(big, "reply", {.maxBytes = 2002}));

    // nan is a number to many parsers but not in JSON, so it has to end as a syntax error that
    // names the source.
    const std::string broken = Refusal([] { ParseLimitedJson("{\"a\": nan}", "Charts/Chart_3"); });
    EXPECT_EQ(broken.rfind("Charts/Chart_3: not JSON: ", 0), 0u) << broken;
    EXPECT_NE(broken.find("line 1, column"), std::string::npos) << broken;
    EXPECT_NE(Refusal([] { ParseLimitedJson("[1e400]", "reply"); }), "");
    // A long unterminated string is quoted shortly, without its control bytes.
    const std::string garbage = Refusal([] { ParseLimitedJson("\"\x01" + std::string(5000, 'y'), "reply"); });
    // The text is 5002 bytes long, so a message under 300 cannot be quoting it whole.
    EXPECT_LT(garbage.size(), 300u);
    EXPECT_EQ(garbage.find('\x01'), std::string::npos);
}

// One value and the way it is read. The name also becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct FieldCase {
    const char* name;
    const char* json;     // the value under "v"
    const char* read;     // "whole", "number", "decimal", "text"
    // Only the end of the message; the test puts the source and the path "list[0].v" in front.
    const char* refusal;  // nullptr when the value reads
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class JsonFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(JsonFieldTest, RefusesWrongTypesNonFiniteAndOutOfRangeValuesNamingTheField) {
    const FieldCase& c = GetParam();
    // The value is pasted in as raw JSON, so a text has to bring its own quotes: "\"3\"" is a text
    // and "1.5" a number.
    const auto document = ParseLimitedJson(std::string(R"({"list": [{"v": )") + c.json + "}]}", "Music/MusicList");
    // Going down through a list and an object puts both kinds of step, an index and a name, into
    // the path that the messages must show.
    const JsonField v = JsonField(document, "Music/MusicList").member("list").elements().at(0).member("v");
    const std::string read = c.read;
    const std::string refusal = Refusal([&] {
        // The lower limit of -5 lets -6 test the bottom of the range. Each kind of read has its
        // own range: decimals start at 0, so "-1" is a proper number and still refused.
        if (read == "whole") v.whole(-5, 2147483647);
        else if (read == "number") v.number(-1e6, 1e6);
        else if (read == "decimal") v.decimalText(0.0, 1e6);
        else v.text();
    });
    // Without an expected refusal the read must go through; the value it returns is not looked at
    // here.
    if (!c.refusal) {
        EXPECT_EQ(refusal, "");
    } else {
        EXPECT_EQ(refusal, std::string("Music/MusicList: list[0].v: ") + c.refusal);
    }
}

// 18446744073709551615 is the largest unsigned 64-bit number. Taken as a signed one it would be
// -1, which lies within -5 to 2147483647 and would be accepted, so the check has to come before
// any such conversion. In the decimal rows, "nan", "-inf" and "12a" are texts that a lenient
// number parser would take in whole or in part.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonFieldTest,
    ::testing::Values(FieldCase{"WholeInRange", "2147483647", "whole", nullptr},
                      FieldCase{"WholePastInt", "2147483648", "whole", "out of range (-5 to 2147483647): 2147483648"},
                      FieldCase{"WholePastInt64", "18446744073709551615", "whole",
                                "out of range (-5 to 2147483647): 18446744073709551615"},
                      FieldCase{"WholeBelow", "-6", "whole", "out of range (-5 to 2147483647): -6"},
                      FieldCase{"WholeGivenAFraction", "1.5", "whole", "is a number, not a whole number"},
                      FieldCase{"WholeGivenText", "\"3\"", "whole", "is text, not a whole number"},
                      FieldCase{"NumberOutOfRange", "2e6", "number", "out of range: 2000000.0"},
                      FieldCase{"DecimalText", "\"12.5\"", "decimal", nullptr},
                      FieldCase{"DecimalNan", "\"nan\"", "decimal", "not a finite number: \"nan\""},
                      FieldCase{"DecimalInf", "\"-inf\"", "decimal", "not a finite number: \"-inf\""},
                      FieldCase{"DecimalHuge", "\"1e999\"", "decimal", "not a finite number: \"1e999\""},
                      FieldCase{"DecimalTrailing", "\"12a\"", "decimal", "not a finite number: \"12a\""},
                      FieldCase{"DecimalEmpty", "\"\"", "decimal", "not a finite number: \"\""},
                      FieldCase{"DecimalNegative", "\"-1\"", "decimal", "out of range: -1"},
                      FieldCase{"DecimalGivenANumber", "12", "decimal", "is a number, not text"},
                      FieldCase{"TextGivenAnArray", "[1]", "text", "is an array, not text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonField, MissingMembersAndWrongContainersNameThePlace) {
    const auto document = ParseLimitedJson(R"({"notes": [{"timing": "1"}, 7]})", "Charts/Chart_0");
    const JsonField top(document, "Charts/Chart_0");
    // find is for members that may be absent and gives something that tests false; member throws
    // for the same name, as the next line shows.
    EXPECT_FALSE(top.find("bpm"));
    EXPECT_EQ(Refusal([&] { top.member("bpm"); }), "Charts/Chart_0: has no \"bpm\"");
    const auto notes = top.member("notes").elements();
    EXPECT_EQ(Refusal([&] { notes[0].member("type"); }), "Charts/Chart_0: notes[0]: has no \"type\"");
    // The second note is the bare number 7. The message tells what was found there and not that
    // "timing" is missing, as it does for an object without the name.
    EXPECT_EQ(Refusal([&] { notes[1].member("timing"); }), "Charts/Chart_0: notes[1]: is a number, not an object");
    EXPECT_EQ(Refusal([&] { top.member("notes").member("x"); }), "Charts/Chart_0: notes: is an array, not an object");
}

}  // namespace
