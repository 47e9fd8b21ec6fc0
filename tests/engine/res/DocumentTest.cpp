// A document's failures name the file and the place: the line and column of
// a syntax error, the key path of a missing value or one of another kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/res/Document.h"

namespace {

// Runs a read and returns the message of its ContentError. A read that succeeds gives "no
// failure", which matches no expected message, and an exception of another type passes through and
// fails the test.
std::string FailureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const bp::ContentError& error) {
        return error.what();
    }
    return "no failure";
}

TEST(Document, ASyntaxErrorNamesTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* place;
    } cases[] = {
        {"{\n  \"menu\": {\n    \"size\": [1, 2],\n  }\n}", "line 4, column 3"},  // trailing comma
        {"{\"a\": 1 \"b\": 2}", "line 1, column 11"},                             // missing comma: the end of \"b\"
        {"{\n\"a\": tru\n}", "line 3, column 0"},  // misspelt literal, seen at the line end
        {"", "line 1, column 1"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf([&] { bp::Document::Parse("data/home.json", c.text); });
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file's name.
        EXPECT_EQ(failure.rfind("data/home.json: not JSON: ", 0), 0u) << c.text << " gave " << failure;
        // The place is looked for anywhere in the message, since the parser's own wording stands
        // around it.
        EXPECT_NE(failure.find(c.place), std::string::npos) << c.text << " gave " << failure;
    }
}

TEST(Document, RequiredLookupsNameTheKeyPathOfWhatIsWrong) {
    const auto data = bp::Document::Parse(
        "data/home.json", R"({"menu": {"size": [10, 20], "caption": "x", "font": 84, "tint": [1, "a"]}})");
    // These lookups succeed on the document that the failures below use, so a failure there comes
    // from the key or the kind asked for and not from the text.
    EXPECT_EQ(data.number({"menu", "font"}), 84);
    EXPECT_EQ(data.vec({"menu", "size"}), (bp::Vec2{10, 20}));
    EXPECT_EQ(data.text({"menu", "caption"}), "x");
    EXPECT_TRUE(data.has({"menu", "size"}));
    EXPECT_FALSE(data.has({"menu", "sizes"}));

    struct Case {
        std::function<void()> read;
        const char* failure;
    } cases[] = {
        {[&] {
             data.number({"menu", "fontSize"});
         },
         "data/home.json: menu.fontSize is missing"},
        {[&] {
             // The path goes on below "caption", which is a text and has no members. That counts
             // as missing and not as a wrong kind, and the message gives the whole path.
             data.number({"menu", "caption", "x"});
         },
         "data/home.json: menu.caption.x is missing"},
        {[&] {
             data.number({"menu", "caption"});
         },
         "data/home.json: menu.caption is not a number"},
        {[&] {
             data.vec({"menu", "font"});
         },
         "data/home.json: menu.font is not a pair of numbers"},
        {[&] {
             data.text({"menu", "size"});
         },
         "data/home.json: menu.size is not a text"},
        {[&] {
             // The array itself is of the right kind and only its second value, "a", is not. The
             // message names the array, without the place inside it.
             data.integers({"menu", "tint"});
         },
         "data/home.json: menu.tint holds a value that is not a whole number"},
        {[&] {
             data.object({"menu", "size"});
         },
         "data/home.json: menu.size is not an object"},
    };
    // The reads run only here, each inside FailureOf; building the table merely stores them.
    for (const Case& c : cases) EXPECT_EQ(FailureOf(c.read), c.failure);
}

// Layout documents are read with the limits of all outside input.
TEST(Document, NumbersOutOfRangeAndDocumentsOverTheLimitsAreRefused) {
    // Each value lies just past a limit: 2147483648 is one more than a 32-bit int holds, 1e39 is
    // beyond a float's largest of about 3.4e38, and 4294967296 would turn into 0 if cut to 32
    // bits. "ok" is the smallest int and must still be read.
    const auto data = bp::Document::Parse(
        "data/home.json",
        R"({"font": 2147483648, "big": 1e39, "size": [1, -1e39], "ids": [1, 4294967296], "ok": -2147483648})");
    EXPECT_EQ(data.integer({"ok"}), -2147483648);
    EXPECT_EQ(FailureOf([&] { data.integer({"font"}); }), "data/home.json: font is out of range");
    EXPECT_EQ(FailureOf([&] { data.number({"big"}); }), "data/home.json: big is out of range");
    EXPECT_EQ(FailureOf([&] { data.vec({"size"}); }), "data/home.json: size holds a value out of range");
    EXPECT_EQ(FailureOf([&] { data.integers({"ids"}); }), "data/home.json: ids holds a value out of range");

    // The brackets are never closed, so this is a syntax error as well. The depth is reported
    // instead because parsing stops at the limit, before the end of the text is reached.
    EXPECT_EQ(FailureOf([] { bp::Document::Parse("data/home.json", std::string(70000, '[')); }),
              "data/home.json: nested deeper than 64 levels");
    // 1e400 is too large even for a double, so parsing itself refuses it; 1e39 above parses and is
    // refused only when read as a float.
    EXPECT_NE(FailureOf([] { bp::Document::Parse("data/home.json", "[1e400]"); }).find("number overflow"),
              std::string::npos);
}

TEST(Document, AMissingFileIsNamed) {
    // The name is given without its extension, and the message shows it with ".json" added.
    EXPECT_EQ(FailureOf([] { bp::Document::Load("data/no-such-layout"); }), "data/no-such-layout.json: missing");
}

}  // namespace
